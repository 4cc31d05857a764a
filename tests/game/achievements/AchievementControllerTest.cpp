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
  // The next level loads the game scene over itself: the new match is heard, the old one gone.
  run.Load("game");
  run.Frames(2);
  run.Load("game");
  run.Frames(2);
  EXPECT_EQ(list[1]->info.value, 5);
  EXPECT_TRUE(list[0]->info.completed);
  EXPECT_EQ(list[0]->info.value, 1);
  EXPECT_TRUE(run.Errors().empty());
}

// The profile lives through every scene change: a kind that hears it must keep counting each
// event once, whichever scene's tracking ends and starts around the change.
TEST(AchievementTracking, ProfileEventsCountOnceInEverySceneAcrossChanges) {
  scenes_test::SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  Achievement& grown = *PlayerData::instance->achievementsData->achievements.back();
  ASSERT_EQ(grown.localizationKeyName, "achBabyNowAdult");
  int expected = grown.info.value;
  for (const char* scene : {"game", "Menu", "game", "game", "Menu"}) {
    PlayerData::instance->AddOneLevel();
    EXPECT_EQ(grown.info.value, ++expected) << "before loading " << scene;
    run.Load(scene);
    run.Frames(2);
  }
  PlayerData::instance->AddOneLevel();
  EXPECT_EQ(grown.info.value, ++expected);
  EXPECT_TRUE(run.Errors().empty());
}

TEST(AchievementTracking, InAMatchNoticesComeInTurnOnABannerThatStopsNothing) {
  scenes_test::SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  run.Load("game");
  run.LessonRead();
  run.Frames(2);
  auto* tracking = run.e.FindObjectOfType<AchievementController>();
  ASSERT_NE(tracking, nullptr);
  ASSERT_TRUE(tracking->noticeBanner);
  // The first match's notice is up at once, beside the welcome, which keeps the box.
  EXPECT_TRUE(tracking->noticeBanner->activeInHierarchy());
  EXPECT_EQ(tracking->noticeTitle->text(), Localized("achFishingCount1"));
  EXPECT_EQ(tracking->noticeText->text(), Localized("getAchiv"));
  EXPECT_EQ(MatchBox().messageText->text(), Localized("startFishingPoppup"));

  // A second completes while the first is up: it waits its turn, and the match runs meanwhile.
  MatchBox().Hide();
  auto& list = PlayerData::instance->achievementsData->achievements;
  ASSERT_EQ(list[25]->localizationKeyName, "achWin1");
  GameController::insctance->OnWinGame();
  run.Seconds(2);
  EXPECT_EQ(tracking->noticeTitle->text(), Localized("achFishingCount1"));
  EXPECT_EQ(run.e.clock().timeScale(), 1.f);
  run.Seconds(2.1);
  EXPECT_TRUE(tracking->noticeBanner->activeInHierarchy());
  EXPECT_EQ(tracking->noticeTitle->text(), Localized("achWin1"));
  run.Seconds(4.1);
  EXPECT_FALSE(tracking->noticeBanner->activeInHierarchy());
  // Nothing of the match lies under the banner.
  run.Click("HUD/FishingButton");
  EXPECT_TRUE(run.Errors().empty());
}

TEST(AchievementTracking, InTheMenuANoticeTakesTheMessageBoxOnceItIsFree) {
  scenes_test::SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  Poppup* box = run.e.FindObjectOfType<PoppupController>()->poppup.get();
  ASSERT_TRUE(box->isShown());  // the welcome
  PlayerData::instance->SetGold(1500);
  PlayerData::instance->AddGold(-1000);  // the first 1000 spent
  run.Frames(2);
  EXPECT_EQ(box->messageText->text(), Localized("firstRunGame"));
  box->Hide();
  run.Frames(1);
  ASSERT_TRUE(box->isShown());
  EXPECT_EQ(box->messageText->text(),
            Localized("achSpendMoney1000") + "\n\n" + Localized("getAchiv"));
}
