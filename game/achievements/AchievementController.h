#pragma once
// Tracks the achievements for as long as its scene runs, and tells the player when one
// completes. One per scene that tracks (the menu and the game scene); it must start before the
// scene's match controller, or the match-start kinds would miss the start of the match.
//
// Notices wait their turn: several achievements completing at once show one after another,
// each in the scene's message box once nothing else is in it, and never while a cast or a fight
// is on (the box would stop the game over the fishing controls).

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Achievement;
class AchievementsData;
class Poppup;

class AchievementController : public engine::Component {
 public:
  void Start() override;
  void OnDisable() override;
  void Update() override;

  void AchievementController_Completed(Achievement& achievement);
  // Queues the notice built from name; the sprite is accepted for the callers' sake and not
  // shown.
  void ShowAchievement(const std::string& sprite, const std::string& name);

  // The notices still waiting, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  std::shared_ptr<AchievementsData> achievementsData;

 private:
  // The scene's message box, when it is free to take a notice now.
  Poppup* FreeMessageBox() const;

  std::deque<std::string> pending_;
  // The box showing our notice, and whether the game was stopped before it (the end-of-match
  // panel): closing a notice must not set a stopped game running again.
  engine::Ref<Poppup> showing_;
  bool stoppedBefore_ = false;
  bool tracking_ = false;
};
