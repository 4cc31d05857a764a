/*
 * Opens store addresses built from bundle, refreshing companyName from the accounts table before a
 * publisher search.
 */
#include "game/publisher/URLButton.h"

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"

void URLButton::RateUs() {
  if (engine().isDevelopmentBuild()) engine().log().Info("URLButton: " + bundle);
  engine::UrlOpener::Of(engine()).Open("market://details?id=" + bundle);
}

void URLButton::FreeGamesBtn() {
  SetCompanyName();
  const std::string url = "market://search?q=pub:" + companyName;
  if (engine().isDevelopmentBuild()) engine().log().Info("URLButton: " + url);
  engine::UrlOpener::Of(engine()).Open(url);
}

void URLButton::SetCompanyName() {
  // "com.example.game" is looked up as "com.example.gam"; an unknown prefix leaves companyName as
  // it was.
  auto it = accounts.find(bundle.substr(0, 15));
  if (it != accounts.end()) companyName = it->second;
}
