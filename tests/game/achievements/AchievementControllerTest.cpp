#include "game/achievements/AchievementController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "game/achievements/AchievementsData.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/controller/GameController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/profile/PlayerData.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

std::string Localized(const char* key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

Poppup& MatchBox() { return *GameController::insctance->poppupController->poppup; }

}  // namespace

// The asset's first two achievements count matches started: one and ten.
TEST(AchievementTracking, EachSceneCountsOnceAndTheMatchStartIsNotMissed) {
  scenes_test::SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  auto& list = PlayerData::instance->achievementsData->achievements;
  for (int match = 1; match <= 3; ++match) {
    run.Load("game");
    run.Frames(2);
    EXPECT_EQ(list[1]->info.value, match) << "match " << match;
    run.Load("Menu");
    run.Frames(2);
  }
  EXPECT_TRUE(list[0]->info.completed);
  EXPECT_EQ(list[0]->info.value, 1);
  EXPECT_TRUE(run.Errors().empty());
}

TEST(AchievementTracking, TheNoticeWaitsForTheMessageBoxAndAFightThenComesInTurn) {
  scenes_test::SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  run.Load("game");
  run.Frames(2);
  // The welcome message holds the box; the first match's notice waits behind it.
  ASSERT_TRUE(MatchBox().isShown());
  EXPECT_EQ(MatchBox().messageText->text(), Localized("startFishingPoppup"));
  auto* tracking = run.e.FindObjectOfType<AchievementController>();
  ASSERT_NE(tracking, nullptr);

  // Two more complete at once, during a cast: none may stop the game over the controls.
  MatchBox().Hide();
  GameController::insctance->isCast = true;
  auto& list = PlayerData::instance->achievementsData->achievements;
  list[25]->info.value = 0;  // "win your first tournament"
  GameController::insctance->OnWinGame();
  run.Frames(3);
  EXPECT_FALSE(MatchBox().isShown());
  GameController::insctance->isCast = false;
  run.Frames(1);
  ASSERT_TRUE(MatchBox().isShown());
  EXPECT_EQ(MatchBox().messageText->text(), Localized("achFishingCount1") + "\n\n" + Localized("getAchiv"));
  EXPECT_EQ(run.e.clock().timeScale(), 0.f);
  MatchBox().Hide();
  run.Frames(1);
  ASSERT_TRUE(MatchBox().isShown());
  EXPECT_EQ(MatchBox().messageText->text(), Localized("achWin1") + "\n\n" + Localized("getAchiv"));
  MatchBox().Hide();
  run.Frames(2);
  EXPECT_FALSE(MatchBox().isShown());
  EXPECT_EQ(run.e.clock().timeScale(), 1.f);
}
