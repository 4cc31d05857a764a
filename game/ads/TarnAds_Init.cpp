#include "game/ads/TarnAds_Init.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "game/ads/PublisherConfig.h"

namespace {

bool IsAppKey(const std::string& key) {
  return key.size() == 32 && std::all_of(key.begin(), key.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
         });
}

}  // namespace

void TarnAds_Init::Awake() {
  engine::AdMediation& sdk = engine::AdMediation::Of(engine());
  // Every scene that brings its own copy would otherwise start it (and open the suite) again.
  if (sdk.started()) return;
  if (appKey.empty()) appKey = PublisherConfig::Load(engine()).adAppKey;
  if (!IsAppKey(appKey)) {
    // A mistyped key would have the network refuse every request without saying why; the game
    // runs on without ads instead, and the log says what to fix.
    engine().log().Error("TarnAds_Init: the app key \"" + appKey +
                         "\" is not 32 lowercase hexadecimal digits; ads stay off");
    return;
  }
  sdk.Start(appKey, 0);
  if (test_ads) sdk.ShowTestSuite();
}
