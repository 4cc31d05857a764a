#pragma once
// The achievement tracking of a scene. Made right after the profile, so that it starts before
// anything of the scene can raise an event the achievements count (the match's start among
// them).

namespace engine {
class Engine;
}

class AchievementController;

namespace scenes {

// Where a scene tells the player of a completed achievement: the scene's message box (the
// menu), or a banner at the top that stops nothing (the game scene).
enum class AchievementNotices { MessageBox, Banner };

AchievementController* CreateAchievementTracking(
    engine::Engine& engine, AchievementNotices notices = AchievementNotices::MessageBox);

}  // namespace scenes
