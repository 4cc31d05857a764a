#include "scenes/AchievementTracking.h"

#include "engine/core/Engine.h"
#include "game/achievements/AchievementController.h"

namespace scenes {

AchievementController* CreateAchievementTracking(engine::Engine& engine) {
  return engine.CreateGameObject("AchievementController")->AddComponent<AchievementController>();
}

}  // namespace scenes
