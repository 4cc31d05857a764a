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
  // Listen / Unlisten on every achievement, in list order.
  void ListenAchievementChanges(engine::Engine& engine);
  void UnlistenAchievementChanges(engine::Engine& engine);
  // Maintenance: every counter back to zero and not completed; waiting rewards stay waiting.
  void ResetAchievements();
  void ClearInfo();

  std::vector<std::shared_ptr<Achievement>> achievements;
};
