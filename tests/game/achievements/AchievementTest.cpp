#include "game/achievements/Achievement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/achievements/AllLocationsOpenedAchievement.h"
#include "game/achievements/BabyNowAdultAchievement.h"
#include "game/achievements/CountOfCatchedFishesAchievement.h"
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"
#include "game/achievements/CountOfEarnedMoneyAchievement.h"
#include "game/achievements/CountOfSpendedMoneyAchievement.h"
#include "game/achievements/FishingCountAchievement.h"
#include "game/achievements/FishingCountAtLocationAchievement.h"
#include "game/achievements/PlayerLevelAchievement.h"
#include "game/achievements/WinCountAchievement.h"
#include "tests/game/achievements/AchievementFixture.h"

using achievements_test::Tracked;

TEST(AchievementCounting, CompletesOnceAtTheRequiredCountAndFreezes) {
  Tracked t;
  GameController& match = t.StartMatch();
  auto& wins = t.Add<WinCountAchievement>(3);
  auto& once = t.Add<WinCountAchievement>(0);  // 0 completes on the first event, as 1 does
  std::vector<std::string> completed;
  for (auto* a : {&wins, &once})
    a->Completed.Connect(
        [&](Achievement& done) { completed.push_back(std::to_string(done.requireActionCount)); });
  t.Listen();
  for (int i = 0; i < 5; ++i) match.OnWinGame();
  EXPECT_EQ(wins.info.value, 3);  // not raised past the completing value
  EXPECT_TRUE(wins.info.completed);
  EXPECT_TRUE(wins.info.giveRewardToPlayer);
  EXPECT_EQ(once.info.value, 1);
  EXPECT_EQ(completed, (std::vector<std::string>{"0", "3"}));

  // A completed achievement does not listen at the next start; its counter stays frozen.
  t.Unlisten();
  wins.info.giveRewardToPlayer = false;  // claimed
  t.Listen();
  EXPECT_FALSE(wins.listening());
  match.OnWinGame();
  EXPECT_EQ(wins.info.value, 3);
  EXPECT_FALSE(wins.info.giveRewardToPlayer);
}

TEST(AchievementCounting, ListeningTwiceCountsOnceAndUnlistenStops) {
  Tracked t;
  GameController& match = t.StartMatch();
  auto& fish = t.Add<CountOfCatchedFishesAchievement>(10);
  t.Listen();
  t.Listen();  // a second controller, or a start that came twice
  match.OnFishCatched();
  EXPECT_EQ(fish.info.value, 1);
  t.Unlisten();
  match.OnFishCatched();
  EXPECT_EQ(fish.info.value, 1);
}

TEST(AchievementCounting, EachKindHearsOnlyItsOwnEvent) {
  Tracked t;
  GameController& match = t.StartMatch();
  auto& starts = t.Add<FishingCountAchievement>(100);
  auto& fish = t.Add<CountOfCatchedFishesAchievement>(100);
  auto& rare = t.Add<CountOfCatchedRareFishesAtLocationAchievement>(100);
  auto& wins = t.Add<WinCountAchievement>(100);
  auto& levels = t.Add<PlayerLevelAchievement>(100);
  auto& earned = t.Add<CountOfEarnedMoneyAchievement>(100);
  auto& grown = t.Add<BabyNowAdultAchievement>(100);
  auto& all = t.Add<AllLocationsOpenedAchievement>(1);
  t.Listen();
  match.OnStartGame();
  match.OnFishCatched();
  match.OnFishCatched();
  match.OnRareFishCatched();
  match.OnWinGame();
  t.profile->AddOneLevel();
  t.profile->AddGold(5);
  EXPECT_EQ(starts.info.value, 1);
  EXPECT_EQ(fish.info.value, 2);
  EXPECT_EQ(rare.info.value, 1);
  EXPECT_EQ(wins.info.value, 1);
  EXPECT_EQ(levels.info.value, 1);
  EXPECT_EQ(earned.info.value, 1);
  EXPECT_EQ(grown.info.value, 1);
  EXPECT_FALSE(all.listening());  // no menu live here
}

TEST(AchievementConditions, CountOnlyWhenTheKindsConditionHolds) {
  Tracked t;
  GameController& match = t.StartMatch();
  auto& rareAt2 = t.Add<CountOfCatchedRareFishesAtLocationAchievement>(10);
  rareAt2.locationId = 2;
  auto& startsAt1 = t.Add<FishingCountAtLocationAchievement>(10);
  startsAt1.locationId = 1;
  auto& earned = t.Add<CountOfEarnedMoneyAchievement>(3);
  earned.moneyCount = 1000;
  auto& spent = t.Add<CountOfSpendedMoneyAchievement>(3);
  spent.moneyCount = 50;
  auto& level5 = t.Add<PlayerLevelAchievement>(3);
  level5.targetLevel = 5;
  auto& grown = t.Add<BabyNowAdultAchievement>(4);
  t.Listen();

  t.profile->selectLocationId = 1;
  match.OnRareFishCatched();
  match.OnStartGame();
  t.profile->selectLocationId = 2;
  match.OnRareFishCatched();
  match.OnStartGame();
  EXPECT_EQ(rareAt2.info.value, 1);
  EXPECT_EQ(startsAt1.info.value, 1);

  // 999 earned does not count; the coin that makes 1000 does, and after it every money event
  // counts, spending included, one each whatever the amount.
  t.profile->AddGold(999);
  EXPECT_EQ(earned.info.value, 0);
  t.profile->AddGold(1);
  EXPECT_EQ(earned.info.value, 1);
  t.profile->AddGold(-60);
  EXPECT_EQ(earned.info.value, 2);
  EXPECT_EQ(spent.info.value, 1);
  t.profile->AddGold(0);  // still a money event
  EXPECT_EQ(spent.info.value, 2);

  for (int level = 2; level <= 6; ++level) t.profile->AddOneLevel();  // 2, 3, 4 do not count
  EXPECT_EQ(t.profile->playerLevel, 6);
  EXPECT_EQ(level5.info.value, 2);
  // Growing up counts every level gained from the first and completes at its count.
  EXPECT_EQ(grown.info.value, 4);
  EXPECT_TRUE(grown.info.completed);
  EXPECT_TRUE(grown.info.giveRewardToPlayer);
}

TEST(AchievementEmitters, AGoneMatchIsNotHeardAndItsEndLeavesNoDanglingHandler) {
  Tracked t;
  auto& fish = t.Add<CountOfCatchedFishesAchievement>(10);
  auto& money = t.Add<CountOfEarnedMoneyAchievement>(10);
  t.Listen();  // no match: only the profile's kinds listen
  EXPECT_FALSE(fish.listening());
  EXPECT_TRUE(money.listening());

  GameController& match = t.StartMatch();
  t.Listen();
  match.OnFishCatched();
  EXPECT_EQ(fish.info.value, 1);
  t.e.Destroy(match.gameObject());
  t.e.Step(1.0 / 60);
  t.Unlisten();  // the match is gone: nothing to tell it, and nothing breaks
  EXPECT_FALSE(fish.listening());
  GameController& next = t.StartMatch();
  next.OnFishCatched();  // not listening: the new match was never subscribed
  EXPECT_EQ(fish.info.value, 1);
}
