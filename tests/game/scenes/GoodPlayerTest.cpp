// A whole tournament at the lake's first level, played through the scene's own controls by a
// quick but human player: the look stick held up for the longest cast, two presses of the
// fishing button to cast, the button held and let go by the tension bar as it looked a moment
// ago, and each swipe hint answered with a drag a little after it appears.

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/Text.h"
#include "game/match/fight/FishController.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/tournament/Timer.h"
#include "game/profile/PlayerData.h"
#include "scenes/FishZones.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

// Frames of 1/30 s: a whole match stays quick to run, and a thumb is no faster than that.
constexpr double kFrame = 1.0 / 30;
constexpr int kReactionFrames = 5;     // 0.17 s from seeing the bar to moving the thumb
constexpr int kSwipeDelayFrames = 12;  // 0.4 s to read a hint and start the drag

class GoodPlayer {
 public:
  explicit GoodPlayer(scenes_test::SceneRun& run) : run_(run) {}

  // One frame of play.
  void Frame() {
    GameController& match = *GameController::insctance;
    if (match.poppupController->poppup->isShown()) run_.Click("HUD/MessageBox/OkButton");
    if (match.sellFishPoppup->sellFishGO->activeSelf()) run_.Click("HUD/SaleOffer/Box/SellButton");
    input().PushAxis("Vertical", 1.f);

    PlayerController& rig = *match.player;
    if (match.isFishPeck) {
      Fight(match);
    } else {
      seen_.clear();
      Hold(false);
      if (match.startFishingSlider->isShown()) {
        if (++aimed_ > 10) run_.Click("HUD/FishingButton");
      } else if (!match.isCast && rig.isBobberInRod && !rig.isFishing) {
        aimed_ = 0;
        run_.Click("HUD/FishingButton");
      }
    }
    Drag();
    run_.Frames(1);
  }

 private:
  engine::Input& input() { return run_.e.System<engine::Input>(); }

  void Fight(GameController& match) {
    seen_.push_back(match.tension());
    const float looked =
        seen_.size() > kReactionFrames ? seen_[seen_.size() - 1 - kReactionFrames] : 0.5f;
    if (looked >= 0.57f) Hold(false);
    if (looked <= 0.43f) Hold(true);
    // An exhausted fish holds the line still: reel it straight in.
    if (match.fishController->health <= 0.f) Hold(true);

    if (!match.swipeShowNow) {
      hintFrames_ = 0;
    } else if (++hintFrames_ == kSwipeDelayFrames && drag_.empty()) {
      const int hint = match.gameMenu->swipes->swipeTurn;
      const glm::vec2 way = hint == 0   ? glm::vec2(-1, 0)
                            : hint == 1 ? glm::vec2(1, 0)
                                        : glm::vec2(0, 1);
      for (int i = 0; i <= 3; ++i)
        drag_.push_back(glm::vec2(640, 360) + way * 90.f * static_cast<float>(i));
    }
  }

  void Hold(bool down) {
    if (down == held_) return;
    auto& events = run_.e.System<engine::ui::EventSystem>();
    const auto r =
        down ? events.PressPath("HUD/FishingButton") : events.ReleasePath("HUD/FishingButton");
    EXPECT_TRUE(r.ok) << r.reason;
    held_ = down;
  }

  // A quick drag across the middle of the screen, one point a frame.
  void Drag() {
    if (drag_.empty()) return;
    const glm::vec2 at = drag_.front();
    drag_.pop_front();
    input().PushMouseMove(at);
    if (!dragging_) {
      input().PushMouseDown(at);
      dragging_ = true;
    } else if (drag_.empty()) {
      input().PushMouseUp(at);
      dragging_ = false;
    }
  }

  scenes_test::SceneRun& run_;
  std::deque<float> seen_;
  std::deque<glm::vec2> drag_;
  bool held_ = false;
  bool dragging_ = false;
  int aimed_ = 0;
  int hintFrames_ = 0;
};

TEST(GoodPlayer, FishesTheDeepLakeThroughAWholeTournament) {
  scenes_test::SceneRun run;
  run.frame = kFrame;
  run.Load("Menu");
  run.Frames(1);
  run.LessonRead();
  PlayerData::instance->selectLocationId = 0;
  PlayerData::instance->selectedLevelId = 0;
  run.Load("game");
  run.Frames(1);
  GameController& match = *GameController::insctance;
  std::vector<int> landed;
  std::vector<std::vector<int>> lists;  // what each landed cast held
  match.OnFishCatched.Connect([&] {
    landed.push_back(match.fishId);
    std::vector<int> held = match.player->randomListInt;
    std::sort(held.begin(), held.end());
    lists.push_back(held);
  });
  bool over = false;
  match.timer->TimeEnd.Connect([&] { over = true; });

  GoodPlayer player(run);
  for (int frame = 0; frame < 30 * 300 && !over; ++frame) player.Frame();
  ASSERT_TRUE(over) << "the clock never ran out";

  // About six fish in three minutes (a seventh bites as the clock runs out), every cast out in
  // the deep water: the list of the water there, with nothing of the shallows that a shorter
  // cast is reeled back through.
  EXPECT_GE(landed.size(), 5u);
  std::vector<int> deep;
  for (const auto& zone : scenes::FishZones::Load(run.e, 0))
    if (zone.zMin <= 30.f && zone.zMax >= 30.f)
      for (int id : zone.species)
        if (std::find(deep.begin(), deep.end(), id) == deep.end()) deep.push_back(id);
  std::sort(deep.begin(), deep.end());
  for (const auto& held : lists) EXPECT_EQ(held, deep);
  EXPECT_TRUE(match.gameMenu->EndGameUI->activeInHierarchy());
  EXPECT_NE(match.gameMenu->PlaceText->text().find("/5"), std::string::npos);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

}  // namespace
