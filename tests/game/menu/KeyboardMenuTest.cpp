// The menu without a mouse: Enter, the arrows and Escape (a gamepad's A, d-pad and B) take a
// new player from the welcome box to a tournament, and back out of every screen.

#include <gtest/gtest.h>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Selectable.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

void Key(MenuRun& run, const char* key) {
  auto& input = run.e.System<engine::Input>();
  input.PushKeyDown(key);
  run.Frames(1);
  input.PushKeyUp(key);
  run.Frames(1);
}

std::string Focused(MenuRun& run) {
  auto* nav = run.e.FindObjectOfType<engine::ui::FocusNavigator>();
  engine::ui::Selectable* s = nav ? nav->focused() : nullptr;
  return s ? s->gameObject()->name() : std::string("<nothing>");
}

TEST(KeyboardMenu, EnterAndTheArrowsStartATournamentFromANewProfile) {
  MenuRun run;
  Key(run, "Return");  // the welcome box's OK
  EXPECT_FALSE(run.Shown("MessageBox"));
  Key(run, "Up");
  EXPECT_EQ(Focused(run), "TournamentButton");
  Key(run, "Return");
  ASSERT_TRUE(run.Shown("LocationScreen"));
  Key(run, "Return");  // what a tournament is
  EXPECT_FALSE(run.Shown("MessageBox"));
  // The focus starts on a card near the middle (a locked card takes it too: it explains
  // itself); the lake is the leftmost.
  for (int i = 0; i < 3 && Focused(run) != "Location0"; ++i) Key(run, "Left");
  EXPECT_EQ(Focused(run), "Location0");
  Key(run, "Return");
  ASSERT_TRUE(run.Shown("LevelScreen"));
  EXPECT_EQ(Focused(run), "Level1") << "the one open level is where the focus lands";
  Key(run, "Space");  // a gamepad's A
  EXPECT_EQ(run.profile().selectedLevelId, 0);
  run.Frames(2);
  EXPECT_EQ(run.Scene(), "loading");
}

TEST(KeyboardMenu, EscapeClosesTheBoxFirstThenGoesBackOneScreenAtATime) {
  MenuRun run;
  Key(run, "Escape");
  EXPECT_FALSE(run.Shown("MessageBox"));
  run.Click("MainScreen/TournamentButton");
  run.Dismiss();
  run.Click("LocationScreen/Location0");
  ASSERT_TRUE(run.Shown("LevelScreen"));
  Key(run, "Escape");
  EXPECT_TRUE(run.Shown("LocationScreen"));
  Key(run, "Escape");
  EXPECT_TRUE(run.Shown("MainScreen"));
  Key(run, "Escape");
  EXPECT_TRUE(run.Shown("MainScreen")) << "the main screen is the end of the way back";
}

}  // namespace
