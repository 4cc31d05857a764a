#pragma once
// Tracks the achievements for as long as its scene runs, and tells the player when one
// completes. One per scene that tracks (the menu and the game scene); it must start before the
// scene's match controller, or the match-start kinds would miss the start of the match.
//
// Notices wait their turn: several achievements completing at once show one after another. In
// a scene with a notice banner (the game scene) each shows there for a few seconds, over no
// control and without stopping the match: achievements complete at a match's start, at a
// landing and at its end, exactly when a modal box would stand in the player's way. Elsewhere
// (the menu) each takes the scene's message box once nothing else is in it.

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}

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
  // The banner of a scene that has one: shown with the achievement's title and the notice line.
  engine::Ref<engine::GameObject> noticeBanner;
  engine::Ref<engine::ui::Text> noticeTitle;
  engine::Ref<engine::ui::Text> noticeText;
  float noticeSeconds = 4.f;  // real time each banner stays, so that a paused game still sees it
  // Where the banner's top sits below the screen's top: on a wide screen beside the score
  // table, on an upright one (narrow, the table across the top) below it.
  float bannerTop = 124.f;
  float bannerTopUpright = 124.f;

 private:
  // The scene's message box, when it is free to take a notice now.
  Poppup* FreeMessageBox() const;

  // Kept by key where there is one, so that a banner on screen follows a change of language.
  struct Notice {
    std::string title;     // as given, when there is no key
    std::string titleKey;  // the achievement's name
    std::string lineKey = "getAchiv";
    std::string Title() const;
    std::string Line() const;
  };
  void ShowOnBanner(const Notice& notice);
  void ShowBannerTexts();

  Notice onBanner_;
  engine::ScopedConnection languageChanged_;

  std::deque<Notice> pending_;
  double bannerUntil_ = -1;  // real time the shown banner goes
  // The box showing our notice, and whether the game was stopped before it (the end-of-match
  // panel): closing a notice must not set a stopped game running again.
  engine::Ref<Poppup> showing_;
  bool stoppedBefore_ = false;
  bool tracking_ = false;
  std::vector<engine::ScopedConnection> completed_;  // one per achievement
};
