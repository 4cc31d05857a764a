// The menu hub on the real menu scene: the shop's categories, the mode, location and level
// choice into the profile, the level panel's locks, swipes, the earn buttons and the coin video.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/StandInAdOverlay.h"
#include "engine/ui/Image.h"
#include "game/menu/MissionUIButton.h"
#include "game/menu/Shop.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

// Ids outside 0 to 5 give an empty name. Bobbers, reels and baits are closed here and show no
// models, while an empty or unknown name such as "Nets" still gets a list of four items and keeps
// the name it was given.
TEST(MenuController, CategoryIdsAndTheShopEachCategoryGets) {
  const char* names[] = {"Rods", "Bobbers", "Reels", "Lines", "Baits", "Hooks"};
  for (int id = 0; id < 6; ++id) EXPECT_EQ(MenuController::GetStringById(id), names[id]);
  EXPECT_EQ(MenuController::GetStringById(-1), "");
  EXPECT_EQ(MenuController::GetStringById(6), "");

  MenuRun run;
  MenuController& menu = run.menu();
  Shop& shop = *menu.shop;
  struct Case {
    std::string category;
    bool closed;
    std::size_t items;  // of the profile catalog shown
  };
  // Selections other than 0, and different from each other, so that the checks at the end can tell
  // whether the shop took its selection from the line or the hook.
  run.profile().selectedLineId = 2;
  run.profile().selectedHookId = 1;
  for (const Case& c : {Case{"Rods", false, 12}, Case{"Bobbers", true, 0}, Case{"Reels", true, 0},
                        Case{"Baits", true, 0}, Case{"Lines", false, 4}, Case{"Hooks", false, 4},
                        Case{"", false, 4}, Case{"Nets", false, 4}}) {
    // One shop goes through all the cases, so every category must replace what the last one left:
    // the 12 rod models have to be gone when the bobbers come up, and the lines must fill the shop
    // again after the baits.
    menu.SetShop(c.category);
    EXPECT_EQ(shop.isLockItems, c.closed) << c.category;
    EXPECT_EQ(shop.productName, c.category);
    if (c.closed) {
      EXPECT_EQ(shop.selectedItemId, 0) << c.category;
      EXPECT_TRUE(shop.shopObjects.empty()) << c.category;
      continue;
    }
    EXPECT_EQ(shop.costs.size(), c.items) << c.category;
    EXPECT_EQ(shop.shopObjects.size(), c.items) << c.category << ": a model per item";
    EXPECT_EQ(shop.chances.size(), c.items) << c.category << ": a chance row per item";
  }
  menu.SetShop("Lines");
  EXPECT_EQ(shop.selectedItemId, 2);
  // The lists run parallel, with one index for one item, so a value from each of several lists is
  // checked at a known place.
  EXPECT_EQ(shop.costs[1], 600);
  EXPECT_EQ(shop.params1[3], "3");
  EXPECT_EQ(shop.names[2], "Braid Line");
  menu.SetShop("Hooks");
  EXPECT_EQ(shop.selectedItemId, 1);
}

// Traced through three presses with the shop standing on item 2: the first leaves shopItemId at 0
// and the item at 2, the second gives 1 and item 0, the third goes back to 0 with item 0.
TEST(MenuController, TheSwitchButtonArmsOnItsFirstPressAndRedrawsAfter) {
  MenuRun run;
  MenuController& menu = run.menu();
  Shop& shop = *menu.shop;
  menu.SetShop("Rods");
  shop.SetShop();
  // Sets curItem to 2 before every press, because from 0 a reset to the first item could not be
  // seen.
  const auto pressAfterStepping = [&] {
    shop.curItem = 2;
    menu.OnSwitchButtonClick();
    return std::pair{menu.shopItemId, shop.curItem};
  };
  EXPECT_EQ(pressAfterStepping(), (std::pair{0, 2})) << "the first press only arms the switch";
  EXPECT_EQ(pressAfterStepping(), (std::pair{1, 0}));
  EXPECT_EQ(pressAfterStepping(), (std::pair{0, 0}));
}

// Ids count from 0 and the names on screen from 1. With maxLevel 3 the ids 0 to 3 are open, which
// are Level1 to Level4, and Level5 with id 4 is the first locked one.
TEST(MenuController, LevelsUpToTheHighestOpenedPlayAndTheRestAreLocked) {
  MenuRun run;
  run.profile().locationInfos[0].maxLevel = 3;
  run.ChooseLocation(true, 0);
  ASSERT_TRUE(run.Shown("LevelScreen"));
  MenuController& menu = run.menu();
  ASSERT_EQ(menu.MissionButtons.size(), 20u);
  for (std::size_t a = 0; a < menu.MissionButtons.size(); ++a) {
    MissionUIButton& b = *menu.MissionButtons[a];
    const bool open = a <= 3;
    EXPECT_EQ(b.id, static_cast<int>(a));
    EXPECT_EQ(b.selectButton->interactable, open) << a;
    EXPECT_EQ(b.lockImage->gameObject()->activeInHierarchy(), !open) << a;
    EXPECT_EQ(b.topPanelImage->color(), open ? menu.interactableColor : menu.notInteractableColor)
        << a;
  }
  EXPECT_EQ(run.TextAt("LevelScreen/Levels/Level1/Caption"),
            MenuRun::Localized("tournament") + "1");
  // TryClick and not Click, since Click fails the test when a press is refused, and here the
  // refusal is the expected result.
  EXPECT_FALSE(run.TryClick("LevelScreen/Levels/Level5").ok);

  run.Click("LevelScreen/Levels/Level4");
  EXPECT_EQ(run.profile().selectedLevelId, 3);
  // The profile names the scene to end up in, while the scene that becomes active first is the
  // loading one.
  EXPECT_EQ(run.profile().loadSceneName, "game");
  run.Frames(2);
  EXPECT_EQ(run.Scene(), "loading");
}

// A level id of -1 goes with free fishing, which has no level to choose and so skips the level
// screen. The first run sits in its own block because menu() and profile() go through single
// static instances, which two living runs would have to share.
TEST(MenuController, FreeFishingLoadsTheGameAtOnceAndATournamentStartsAtLevelZero) {
  {
    MenuRun run;
    run.ChooseLocation(false, 0);
    EXPECT_EQ(run.profile().selectedLevelId, -1);
    EXPECT_EQ(run.profile().selectLocationId, 0);
    EXPECT_FALSE(run.Shown("LevelScreen"));
    run.Frames(2);
    EXPECT_EQ(run.Scene(), "loading");
  }
  MenuRun run;
  // Stands for what free fishing leaves behind. The press on the tournament button must already
  // turn it into 0, before any location or level is chosen.
  run.profile().selectedLevelId = -1;
  run.Dismiss();
  run.Click("MainScreen/TournamentButton");
  EXPECT_EQ(run.profile().selectedLevelId, 0);
  EXPECT_EQ(run.menu().poppupController->poppup->messageText->text(),
            MenuRun::Localized("startSportFishing"));
  EXPECT_TRUE(run.Shown("LocationScreen"));
}

// The limit itself does not count: 50 pixels either way raise nothing, 51 raise exactly one event.
// A press at 600 released at 549 is a move to the left. Every case also moves 40 pixels
// vertically, which must not matter.
TEST(MenuController, OnlyASwipeOfMoreThanFiftyPixelsCounts) {
  struct Case {
    float dx;
    int left, right;
  };
  for (const Case& c : {Case{-51.f, 1, 0}, Case{-50.f, 0, 0}, Case{50.f, 0, 0}, Case{51.f, 0, 1}}) {
    MenuRun run;
    int left = 0, right = 0;
    run.menu().MoveToLeft.Connect([&] { ++left; });
    run.menu().MoveToRight.Connect([&] { ++right; });
    auto& input = run.e.System<engine::Input>();
    // The press gets a frame of its own before the move and the release, which arrive together in
    // the next one.
    input.PushMouseDown({600.f, 300.f});
    run.Frames(1);
    input.PushMouseMove({600.f + c.dx, 340.f});
    input.PushMouseUp({600.f + c.dx, 340.f});
    run.Frames(2);
    EXPECT_EQ(left, c.left) << c.dx;
    EXPECT_EQ(right, c.right) << c.dx;
  }
}

TEST(MenuController, EarnButtonsFollowVideoAvailabilityUnlessSwitchedOff) {
  for (const bool wanted : {true, false}) {
    MenuRun run;
    auto sdk = std::make_shared<engine::FakeAdMediation>();
    // The fake replaces the service when the menu is already running, so the menu has to notice
    // it, and each later change of availability, without a reload.
    run.e.SetService<engine::AdMediation>(sdk);
    sdk->Start("key", 0);
    run.menu().isEarnButtonNeeded = wanted;
    run.Dismiss();
    sdk->SetRewardedReady(true);
    // The wait is 66 frames, a little over a second, because the button need not follow the change
    // at once.
    run.Seconds(1.1);
    EXPECT_EQ(run.Shown("MainScreen/BottomBar/EarnButton"), wanted);
    sdk->SetRewardedReady(false);
    run.Seconds(1.1);
    EXPECT_FALSE(run.Shown("MainScreen/BottomBar/EarnButton"));
  }
}

// Both passes wait the same five seconds after the button is pressed, so a payment arriving after
// an early close would be caught. The gold is compared with what the profile held before, so the
// test does not depend on a new player's starting sum.
TEST(MenuController, TheCoinVideoPaysAHundredOnlyWhenWatchedToTheEnd) {
  for (const bool closeEarly : {false, true}) {
    MenuRun run;
    run.Dismiss();
    const int before = run.profile().gold();
    run.Click("MainScreen/BottomBar/CoinVideoButton");
    auto& overlay = engine::StandInAdOverlay::Of(run.e);
    ASSERT_TRUE(overlay.showing());
    if (closeEarly) overlay.Close();
    run.Seconds(5);
    EXPECT_EQ(run.profile().gold(), before + (closeEarly ? 0 : 100)) << closeEarly;
    EXPECT_EQ(run.TextAt("Money/MoneyText"), std::to_string(run.profile().gold()));
    EXPECT_EQ(run.profile().earnedGoldForAchievement, closeEarly ? 0 : 100)
        << "it counts as earned money";
  }
}

// The scene is loaded a second time within one engine, which replaces the controller and its box.
// The last check therefore goes through run.menu() again instead of using the reference taken at
// the start.
TEST(MenuController, ANewProfileIsWelcomedOnceInItsFirstMenu) {
  MenuRun run;
  Poppup& box = *run.menu().poppupController->poppup;
  EXPECT_TRUE(box.isShown());
  EXPECT_EQ(box.messageText->text(), MenuRun::Localized("firstRunGame"));
  run.Dismiss();
  // Back to the menu in the same run: no second welcome.
  run.e.scenes().LoadSceneNow("Menu");
  run.Frames(2);
  EXPECT_FALSE(run.menu().poppupController->poppup->isShown());
}

// The profile is put into the state of a player returning from level id 2 with id 3 open. It must
// be complete before the scene is loaded, since the new menu decides from it which screen to show.
// Level4 has id 3 and is open, Level5 has id 4 and is not.
TEST(MenuController, BackFromATournamentTheLevelsOfThatLocationAreOnShow) {
  MenuRun run;
  run.Dismiss();
  run.profile().selectLocationId = 0;
  run.profile().selectedLevelId = 2;
  run.profile().locationInfos[0].maxLevel = 3;
  run.profile().loadSceneName = "Menu";
  run.e.scenes().LoadSceneNow("Menu");
  run.Frames(2);
  EXPECT_TRUE(run.Shown("LevelScreen"));
  EXPECT_TRUE(run.Interactable("LevelScreen/Levels/Level4"));
  EXPECT_FALSE(run.Interactable("LevelScreen/Levels/Level5"));
}

}  // namespace
