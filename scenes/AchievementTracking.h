#pragma once
// The achievement tracking of a scene. Made right after the profile, so that it starts before
// anything of the scene can raise an event the achievements count (the match's start among
// them).

namespace engine {
class Engine;
}

class AchievementController;

namespace scenes {

AchievementController* CreateAchievementTracking(engine::Engine& engine);

}  // namespace scenes
