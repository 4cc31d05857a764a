#pragma once
// The store buttons: rate this game, and the publisher's other games on the store. The store
// publisher account comes from the first 15 characters of the application identifier, looked
// up in the maker's table.

#include <map>
#include <string>

#include "engine/scene/Component.h"

class URLButton : public engine::Component {
 public:
  void RateUs();
  void FreeGamesBtn();
  void SetCompanyName();

  std::string bundle;       // the application identifier
  std::string companyName;  // the store publisher account ("Words+Joined+So")
  std::map<std::string, std::string, std::less<>> accounts;  // identifier prefix to account
};
