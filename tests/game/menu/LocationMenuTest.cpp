// The location list on the real menu scene: the two unlock tracks, what a locked card says,
// the all-open event, a development build, and the video unlock that outlives a restart.

#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Format.h"
#include "engine/platform/StandInAdOverlay.h"
#include "engine/ui/Image.h"
#include "game/menu/LocationUIElement.h"
#include "game/menu/UnlockVideo.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

// A card counts as open only when two signs agree: its select button takes presses and its lock
// object is switched off. A false result therefore means that at least one of them says locked,
// not that both do. The index goes into elements unchecked, so it must be that of an existing
// card.
bool CardOpen(MenuRun& run, int location) {
  LocationUIElement& card = *run.locations().elements[static_cast<std::size_t>(location)];
  return card.selectButton->interactable && !card.lockObject->activeSelf();
}

// Each of the two closed cases misses exactly one condition: 20 levels with player level 2, and 19
// levels with player level 9. A rule that accepted either condition on its own would pass the
// first case and fail these two.
TEST(LocationMenu, TheTournamentTrackNeedsEveryLevelWonAndThePlayersLevel) {
  struct Case {
    const char* name;
    int lakeMaxLevel;
    int playerLevel;
    bool winterOpen;
  };
  // Winter asks for player level 3 in the location data.
  for (const Case& c : {Case{"both", 20, 3, true}, Case{"levels only", 20, 2, false},
                        Case{"player level only", 19, 9, false}}) {
    // Each case gets a new run, so nothing one case did to the profile or the screens reaches the
    // next. The profile is changed after the scene has loaded, so the cards have to take these
    // values in when the list is shown.
    MenuRun run;
    run.profile().locationInfos[0].maxLevel = c.lakeMaxLevel;
    run.profile().playerLevel = c.playerLevel;
    run.Dismiss();
    run.Click("MainScreen/TournamentButton");
    // The first Dismiss closed the welcome box; this one closes the explanation that choosing a
    // mode can bring up, which would otherwise stand over the cards.
    run.Dismiss();
    EXPECT_EQ(CardOpen(run, 1), c.winterOpen) << c.name;
    EXPECT_EQ(run.Shown("LocationScreen/Location1/Lock/RequiredLevel"), !c.winterOpen) << c.name;
    if (!c.winterOpen) {
      // The lock names the required level itself, not how much is lacking: it says 3 both for a
      // player at level 2 and for one at level 9 who still has a level to win.
      EXPECT_EQ(run.TextAt("LocationScreen/Location1/Lock/RequiredLevel"),
                engine::Format(MenuRun::Localized("requiredLevel"), 3))
          << c.name;
      run.Click("LocationScreen/Location1");  // the lock takes the press
      EXPECT_EQ(run.profile().selectLocationId, 0) << c.name;
      EXPECT_FALSE(run.Shown("LevelScreen")) << c.name;
      EXPECT_NE(run.locations().elements[1]->coloredImage->stateTint(), engine::colors::white);
    }
    // Only the lake's record was raised, so the location after winter stays locked even in the
    // case that opens winter.
    EXPECT_FALSE(CardOpen(run, 2)) << c.name;
  }
}

// The need and the count are both kept in the record of the location before the locked one. With 5
// needed and 3 caught at location 0, the lock of location 1 asks for the remaining 5 - 3 = 2.
TEST(LocationMenu, TheFreeTrackCountsTrophyFishAtThePreviousLocation) {
  MenuRun run;
  run.profile().locationInfos[0].neededCountOfGreatToOpen = 5;
  run.profile().locationInfos[0].countOfGreatFishs = 3;
  run.Dismiss();
  run.Click("MainScreen/FreeFishingButton");
  run.Dismiss();
  EXPECT_FALSE(CardOpen(run, 1));
  EXPECT_EQ(run.TextAt("LocationScreen/Location1/Lock/GreatFish"),
            engine::Format(MenuRun::Localized("rareFishToOpen"), 2));
  EXPECT_FALSE(run.Shown("LocationScreen/Location1/Lock/RequiredLevel"))
      << "only the chosen mode's need shows";
  run.Click("LocationScreen/Location1/Lock");
  EXPECT_TRUE(run.Shown("LocationScreen/NeedGreatFishPopup"));
  run.Click("LocationScreen/NeedGreatFishPopup/OkButton");

  // Showing the list again neither doubles the pop-up's listener nor leaves the card locked.
  run.profile().locationInfos[0].countOfGreatFishs = 5;
  // The count now equals the need, 5 of 5, and that is enough. Leaving the list and choosing the
  // mode again makes the cards take in the new count.
  run.Click("LocationScreen/BackButton");
  run.Click("MainScreen/FreeFishingButton");
  run.Dismiss();
  EXPECT_TRUE(CardOpen(run, 1));
  EXPECT_FALSE(run.Shown("LocationScreen/Location1/Lock"));
  EXPECT_FALSE(run.profile().locationInfos[1].isOpened) << "the tournament track is its own";
}

// The counter is connected before the list is first shown, so no raise is missed. One showing with
// the condition unmet and two with it met must give 0 and then 2, which tells an event raised at
// every showing from one raised once.
TEST(LocationMenu, EveryShowingRaisesAllOpenOnceTheLastLocationOpens) {
  MenuRun run;
  int raised = 0;
  run.locations().OnAllLocationsOpen.Connect([&] { ++raised; });
  run.Dismiss();
  // Ends on the main screen again, so that it can be called repeatedly.
  auto show = [&] {
    run.Click("MainScreen/TournamentButton");
    run.Dismiss();
    run.Click("LocationScreen/BackButton");
  };
  // The last location open only by its record raises nothing.
  run.profile().locationInfos[3].isOpened = true;
  show();
  EXPECT_EQ(raised, 0);
  // What opens location 3 is read from location 2, the one before it: its 20 levels won, together
  // with player level 5.
  run.profile().locationInfos[2].maxLevel = 20;
  run.profile().playerLevel = 5;
  show();
  show();
  EXPECT_EQ(raised, 2);
}

// The profile is left as a new player has it, so only the development flag passed to MenuRun can
// open the cards. The back button at the end of a pass leads to the main screen, where the next
// mode is chosen.
TEST(LocationMenu, ADevelopmentBuildOpensEveryLocationInBothModes) {
  MenuRun run(nullptr, true);
  for (const bool tournament : {true, false}) {
    run.Dismiss();
    run.Click(tournament ? "MainScreen/TournamentButton" : "MainScreen/FreeFishingButton");
    run.Dismiss();
    for (int i = 0; i < 4; ++i)
      EXPECT_TRUE(CardOpen(run, i)) << i << (tournament ? " tournament" : " free");
    run.Click("LocationScreen/BackButton");
  }
}

TEST(LocationMenu, AVideoUnlockKeepsWinterOpenAfterARestart) {
  // Named for this process: other checkouts on the machine run the same test at the same time.
  const auto file =
      std::filesystem::temp_directory_path() /
      ("fishing-menu-video-unlock-" + std::to_string(static_cast<long>(::getpid())) + ".db");
  // A failed ASSERT returns before the removal at the end, and process ids are reused, so a file
  // may be left from an earlier run. Starting on it could find winter already unlocked. Removing a
  // file that does not exist is no error.
  std::filesystem::remove(file);
  {
    // Declared before the run, so it is destroyed after it and outlives the store that was opened
    // with it. The enclosing block ends the first run before the second opens the same file.
    engine::Log log;
    MenuRun run(engine::PreferenceStore::Open(file, log));
    run.Dismiss();
    run.Click("MainScreen/TournamentButton");
    run.Dismiss();
    ASSERT_FALSE(CardOpen(run, 1));
    run.Click("LocationScreen/Location1/Lock/UnlockVideoButton");
    auto& ad = engine::StandInAdOverlay::Of(run.e);
    ASSERT_TRUE(ad.showing());
    ad.Close();  // closed early: nothing
    // A second passes before the check, so a reward that came late would be noticed too.
    run.Seconds(1);
    EXPECT_FALSE(CardOpen(run, 1));
    run.Click("LocationScreen/Location1/Lock/UnlockVideoButton");
    // The ad is left alone for 300 frames this time, and the reward opens the card and takes its
    // video button away.
    run.Seconds(5);
    EXPECT_TRUE(CardOpen(run, 1));
    EXPECT_FALSE(run.Shown("LocationScreen/Location1/Lock/UnlockVideoButton"));
  }
  {
    // A new engine on the same file: what the first run unlocked can reach this one only through
    // what was stored.
    engine::Log log;
    MenuRun run(engine::PreferenceStore::Open(file, log));
    run.Dismiss();
    for (const bool tournament : {true, false}) {
      run.Click(tournament ? "MainScreen/TournamentButton" : "MainScreen/FreeFishingButton");
      run.Dismiss();
      EXPECT_TRUE(CardOpen(run, 1)) << (tournament ? "tournament" : "free");
      EXPECT_FALSE(CardOpen(run, 2));
      run.Click("LocationScreen/BackButton");
    }
    // The loop ended with free fishing, so the tournament is chosen once more; only in that mode
    // does a location lead to the level screen.
    run.Dismiss();
    run.Click("MainScreen/TournamentButton");
    run.Dismiss();
    run.Click("LocationScreen/Location1");
    EXPECT_TRUE(run.Shown("LevelScreen"));
  }
  std::filesystem::remove(file);
}

}  // namespace
