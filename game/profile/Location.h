#pragma once
// A fishing location's progress and unlock rules. The rules and initial flags are the
// location data asset's; only maxLevel and countOfGreatFishs are the player's and are saved.

#include <string_view>
#include <vector>

#include "game/profile/LocationReward.h"

namespace engine {
class Engine;
}

struct Location {
  int maxLevel = 0;                     // highest tournament level opened here
  bool isOpened = false;                // open for tournaments (recomputed, not saved)
  bool isFreeOpened = false;            // open for free fishing (recomputed, not saved)
  int countOfGreatFishs = 0;            // great fish landed here
  int neededCountOfGreatToOpen = 0;     // great fish needed here to open the next location
  std::vector<LocationReward> rewards;  // ascending endLevel
  int neededPlayerLevel = 0;            // player level needed to open this location

  // The locations of the data asset (resource "locations"), in location order. A missing or
  // unreadable asset is logged and gives no locations; a bad record field keeps its default.
  static std::vector<Location> LoadAll(engine::Engine& engine,
                                       std::string_view resource = "locations");
};
