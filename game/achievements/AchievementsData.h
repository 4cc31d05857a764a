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
  // The achievements of the data asset (resource "achievements"), in asset order, each of the
  // kind its record names. A missing or unreadable asset is logged and gives an empty list; a
  // record of an unknown kind keeps its place as an achievement that never counts.
  static std::shared_ptr<AchievementsData> Load(engine::Engine& engine,
                                                std::string_view resource = "achievements");

  // Listen / Unlisten on every achievement, in list order.
  void ListenAchievementChanges(engine::Engine& engine);
  void UnlistenAchievementChanges(engine::Engine& engine);
  // Maintenance: every counter back to zero and not completed; waiting rewards stay waiting.
  void ResetAchievements();
  void ClearInfo();

  std::vector<std::shared_ptr<Achievement>> achievements;
};
