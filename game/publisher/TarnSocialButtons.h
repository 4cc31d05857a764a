#pragma once
// Share and privacy buttons: the game's store page shared on two social networks, and the
// privacy policy of the publisher account the application identifier belongs to (its first
// 10 characters, looked up in the maker's table; an unknown account opens nothing).

#include <map>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
}

namespace Tarn::Utilites {

class TarnSocialButtons : public engine::Component {
 public:
  inline static engine::Ref<TarnSocialButtons> instance;

  void Start() override;

  std::string PrivacyAddress();
  std::string FirstShareAddress() const;
  std::string SecondShareAddress() const;

  std::string ios_identifier;
  std::string title;
  std::string description;
  engine::Ref<engine::ui::Button> facebookButton;
  engine::Ref<engine::ui::Button> vkButton;
  engine::Ref<engine::ui::Button> privacyButton;
  std::string bundle;
  std::string privacyButtonURL;

  // The maker's configuration.
  std::string IOS_URL_CONSTANT_PART;
  std::string ANDROID_URL_CONSTANT_PART;
  std::string firstShareEndpoint;   // ".../sharer.php"
  std::string secondShareEndpoint;  // ".../share.php"
  std::map<std::string, std::string, std::less<>> privacyPolicies;

 private:
  engine::ScopedConnection linkClicks_[3];  // share, share, privacy
};

}  // namespace Tarn::Utilites
