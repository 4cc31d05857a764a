// Every JSON data asset loader on the same text: locations, achievements, fish zones, the ad
// trigger lists and the publisher settings. Any JSON value anywhere: warnings, never a throw.

#include "fuzzing/FuzzEngine.h"
#include "game/achievements/AchievementsAsset.h"
#include "game/ads/ADList.h"
#include "game/ads/PublisherConfig.h"
#include "game/profile/Location.h"
#include "scenes/FishZones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzing::Text(data, size);
  engine::Engine& e = fuzzing::Engine();
  fuzzing::WriteAsset("asset.json", text);
  (void)Location::LoadAll(e, "asset");
  (void)LoadAchievementsData(e, "asset");
  for (int location = 0; location < 4; ++location)
    (void)scenes::FishZones::Load(e, location, "asset");
  (void)ADList::Parse(text);
  (void)PublisherConfig::Parse(text);
  return 0;
}
