// Both mini-games played from the free-fishing HUD the way a player plays them: the launcher's
// buttons, arrow keys and swipes for the arrows, Space and taps for the catch button.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/rig/FPSController.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/MiniGameLauncher.h"
#include "game/profile/PlayerData.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes_test::SceneRun;

// Path of the launcher as a whole; the tests look it up both to see it offered and to see it
// withdrawn during a game or a cast.
constexpr const char* kLauncher = "HUD/MiniGames/Launcher";

// Loads the menu first, sets the level, then loads the game, since the level must be in the
// profile before the match scene starts. The default of -1 gives free fishing, while 0 gives a
// tournament. The opening message box is closed here so that callers begin with a clear HUD.
void StartFreeFishing(SceneRun& run, int level = -1) {
  run.Load("Menu");
  run.Frames(1);
  run.LessonRead();
  PlayerData::instance->selectedLevelId = level;
  run.Load("game");
  run.Frames(2);
  run.Click("HUD/MessageBox/OkButton");
  run.Frames(2);
}

// Key name for an arrow code from 1 to 4; anything outside 1 to 3 falls to "Down", so callers
// should pass only codes of real arrows.
const char* KeyOf(int code) {
  switch (code) {
    case 1: return "Left";
    case 2: return "Right";
    case 3: return "Up";
    default: return "Down";
  }
}

// A free-fishing session with its mini-game controllers at hand. The pointers belong to the scene
// loaded by the constructor, so they are looked up only after StartFreeFishing and would not
// survive another load.
struct Play {
  SceneRun run;
  ArrowController* arrows = nullptr;
  SliderController* slides = nullptr;
  MiniGameLauncher* launcher = nullptr;

  Play() {
    StartFreeFishing(run);
    arrows = run.e.FindObjectOfType<ArrowController>(true);
    slides = run.e.FindObjectOfType<SliderController>(true);
    launcher = run.e.FindObjectOfType<MiniGameLauncher>(true);
  }
  engine::Input& input() { return run.e.System<engine::Input>(); }
  bool Shown(const char* path) { return run.e.Find(path) != nullptr; }

  // Advances one frame with the key down, then queues the release, which waits for the caller's
  // next frame. A pass of a test loop that presses a key therefore takes two frames.
  void Key(const char* key) {
    input().PushKeyDown(key);
    run.Frames(1);
    input().PushKeyUp(key);
  }
  // A quick drag across the middle of the screen the arrow's way.
  void Swipe(int code) {
    // The drag runs 300 pixels through the centre: for code 1 it goes down at x = 790 and up at x
    // = 490. The release is only queued here, so the caller must run another frame to finish the
    // swipe.
    const glm::vec2 centre(640.f, 360.f);
    const glm::vec2 way = code == 1   ? glm::vec2(-1, 0)
                          : code == 2 ? glm::vec2(1, 0)
                          : code == 3 ? glm::vec2(0, 1)
                                      : glm::vec2(0, -1);
    input().PushMouseDown(centre - way * 150.f);
    run.Frames(1);
    input().PushMouseUp(centre + way * 150.f);
  }
  // Position of the arrow next in line to be answered. Call it only when ArrowWaiting() is true,
  // as the index may be past the end or the transform still empty.
  float WaitingX() const {
    return arrows->spawnedArrowsTransforms[static_cast<std::size_t>(arrows->nextArrowToCheckId)]
        ->anchoredPosition()
        .x;
  }
  int WaitingCode() const {
    return arrows->arrowsIds[static_cast<std::size_t>(arrows->nextArrowToCheckId)];
  }
  bool ArrowWaiting() const {
    const int k = arrows->nextArrowToCheckId;
    // The order of the tests matters: the bound on k guards both lookups. An id of 0 or an empty
    // transform means there is no arrow to answer yet.
    return k < 5 && arrows->arrowsIds[static_cast<std::size_t>(k)] != 0 &&
           arrows->spawnedArrowsTransforms[static_cast<std::size_t>(k)];
  }
};

}  // namespace

TEST(MiniGames, TheArrowSeriesIsPlayedFromTheLauncherToItsEndWithEveryGrade) {
  Play p;
  // Kept as a pointer because Find does not return the button while it is hidden, and its active
  // state is checked during and after the game.
  engine::GameObject* fishingButton = p.run.e.Find("HUD/FishingButton");
  ASSERT_NE(fishingButton, nullptr);
  ASSERT_TRUE(p.Shown(kLauncher)) << "free fishing with no cast out offers the mini-games";
  p.run.Click("HUD/MiniGames/Launcher/Tab");
  p.run.Frames(1);
  EXPECT_FALSE(p.Shown("HUD/MiniGames/Launcher/Tab"));
  p.run.Click("HUD/MiniGames/Launcher/Panel/ArrowsButton");
  p.run.Frames(1);
  EXPECT_TRUE(p.launcher->playing());
  EXPECT_FALSE(p.Shown(kLauncher));
  EXPECT_FALSE(fishingButton->activeSelf()) << "no cast while the arrows run";
  EXPECT_TRUE(p.Shown("HUD/ArrowsIntro"));

  // Arrow 0 answered at the centre by key, 1 on its way in by a swipe, 2 just past the centre
  // by key, 3 the wrong way, 4 left to go by.
  int ends = 0;
  // Counting the signal, rather than setting a flag, lets the test demand exactly one end. The
  // loop stops after 960 passes if it never comes.
  p.arrows->EndArrows.Connect([&ends] { ++ends; });
  // Latches once the view controller is seen disabled while the strip is up, as it is enabled
  // again by the time the loop has ended.
  bool lookRested = false;
  for (int frame = 0; frame < 60 * 16 && ends == 0; ++frame) {
    if (p.Shown("HUD/ArrowStrip"))
      lookRested = lookRested || !p.run.e.FindObjectOfType<FPSController>()->enabled();
    if (p.ArrowWaiting()) {
      const float x = p.WaitingX();
      const int code = p.WaitingCode();
      // Arrows travel towards smaller x, so positive values are still on the way in and negative
      // ones have passed the centre. Each case waits for its window and answers once the arrow is
      // inside it.
      switch (p.arrows->nextArrowToCheckId) {
        case 0:
          if (std::abs(x) < 25.f) p.Key(KeyOf(code));
          break;
        case 1:
          // The swipe is completed a frame after this check, so the arrow is a little nearer the
          // centre when the release arrives.
          if (x < 84.f && x > 60.f) p.Swipe(code);
          break;
        case 2:
          if (x < -98.f) p.Key(KeyOf(code));
          break;
        case 3:
          // Stepping to the next code always names a different direction: 1 becomes 2, and 4 wraps
          // round to 1.
          if (x < 300.f) p.Key(KeyOf(code % 4 + 1));
          break;
        default: break;
      }
    }
    p.run.Frames(1);
  }
  ASSERT_EQ(ends, 1);
  EXPECT_EQ(p.arrows->countPerfectSwipe, 1);
  EXPECT_EQ(p.arrows->countGoodSwipe, 1);
  EXPECT_EQ(p.arrows->countBadSwipe, 1);
  // The four counts add up to five, so each arrow of the series was graded once.
  EXPECT_EQ(p.arrows->countMissSwipe, 2);
  EXPECT_TRUE(lookRested) << "the arrow keys answer arrows, not turn the view";
  p.run.Frames(2);
  EXPECT_TRUE(p.run.e.FindObjectOfType<FPSController>()->enabled());
  EXPECT_FALSE(p.Shown("HUD/ArrowStrip"));
  EXPECT_FALSE(p.Shown("HUD/ArrowsIntro"));
  EXPECT_FALSE(p.launcher->playing());
  EXPECT_TRUE(fishingButton->activeSelf());
  EXPECT_TRUE(p.Shown("HUD/MiniGames/Launcher/Panel/SlidesButton"))
      << "the launcher comes back, still open";
  EXPECT_TRUE(p.run.Errors().empty()) << p.run.Errors().front();
}

TEST(MiniGames, TheCatchBarIsPlayedFromTheLauncherToItsEndWithBothGrades) {
  Play p;
  p.run.Click("HUD/MiniGames/Launcher/Tab");
  p.run.Frames(1);
  p.run.Click("HUD/MiniGames/Launcher/Panel/SlidesButton");
  p.run.Frames(1);
  EXPECT_TRUE(p.Shown("HUD/CatchBar"));
  EXPECT_FALSE(p.Shown("HUD/CatchBar/CatchButton")) << "the handle rests for three seconds first";
  EXPECT_FALSE(p.run.e.Find("HUD/FishingButton"));

  int ends = 0;
  p.slides->EndSlides.Connect([&ends] { ++ends; });
  for (int frame = 0; frame < 60 * 30 && ends == 0; ++frame) {
    if (p.Shown("HUD/CatchBar/CatchButton")) {
      // The bar is split into nine equal zones: a value of 0.5 gives 4.5 and so zone 4. At the far
      // end a value of 1 would give 9, which the minimum brings back to 8, the last zone.
      const int zone = std::min(8, static_cast<int>(p.slides->slider->value() * 9.f));
      const bool good = p.slides->cellsGoodness[static_cast<std::size_t>(zone)];
      // First a good stop by Space, then a bad one by a tap on the button, then any.
      if (p.slides->currentTry == 0 && good) p.Key("Space");
      else if (p.slides->currentTry == 1 && !good) p.run.Click("HUD/CatchBar/CatchButton");
      else if (p.slides->currentTry == 2) p.run.Click("HUD/CatchBar/CatchButton");
    }
    p.run.Frames(1);
  }
  ASSERT_EQ(ends, 1);
  // The third stop is made wherever the handle happens to be, so either grade may reach two. Only
  // the minimum of one each and the total of three are fixed.
  EXPECT_GE(p.slides->goodTries, 1);
  EXPECT_GE(p.slides->badTries, 1);
  EXPECT_EQ(p.slides->goodTries + p.slides->badTries, 3);
  p.run.Frames(2);
  EXPECT_FALSE(p.Shown("HUD/CatchBar"));
  EXPECT_TRUE(p.Shown("HUD/FishingButton"));
  EXPECT_TRUE(p.Shown(kLauncher));
  EXPECT_TRUE(p.run.Errors().empty()) << p.run.Errors().front();
}

TEST(MiniGames, OfferedOnlyInFreeFishingWithNothingElseGoingOn) {
  {
    SceneRun run;
    StartFreeFishing(run, 0);  // a tournament
    // Gives the launcher a second in which to appear, so its absence is not just a matter of
    // looking too early.
    run.Seconds(1);
    EXPECT_EQ(run.e.Find(kLauncher), nullptr);
  }
  Play p;
  p.run.Click("HUD/FishingButton");  // the casting slider up
  p.run.Frames(2);
  EXPECT_FALSE(p.Shown(kLauncher));
  p.run.Click("HUD/FishingButton");  // the throw
  p.run.Seconds(1);
  EXPECT_FALSE(p.Shown(kLauncher));
  // Confirms that the throw really happened, so the launcher is hidden with a cast out and not
  // merely behind the casting slider.
  EXPECT_TRUE(GameController::insctance->isCast);
  // Paused, nothing is offered either.
  p.run.Click("HUD/PauseButton");
  p.run.Frames(2);
  EXPECT_FALSE(p.launcher->CanStart());
}
