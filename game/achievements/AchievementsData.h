#pragma once
// The list of all achievements. The position of an achievement in the list is its identity
// in the save, so the asset only ever grows at its end.

#include <memory>
#include <string_view>
#include <vector>

#include "game/achievements/Achievement.h"

namespace engine {
class Engine;
}

class AchievementsData {
 public:
  // The achievements of the data asset (resource "achievements"), in asset order. A missing
  // or unreadable asset is logged and gives an empty list.
  static std::shared_ptr<AchievementsData> Load(engine::Engine& engine,
                                                std::string_view resource = "achievements");

  std::vector<std::shared_ptr<Achievement>> achievements;
};
