/*
 * Checks how the achievements asset becomes live objects and how stored progress is reset. The
 * loading tests point an engine at either the game's data directory or a temporary one holding a
 * hand-written file, call LoadAchievementsData, and inspect the list by position and by KindName.
 * Position matters because saved progress is keyed by list index. The reset test needs no engine
 * and works on a bare AchievementsData.
 */
#include "game/achievements/AchievementsAsset.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/Log.h"
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"
#include "game/achievements/CountOfEarnedMoneyAchievement.h"
#include "game/achievements/PlayerLevelAchievement.h"
#include "tests/game/achievements/AchievementFixture.h"
#include "support/TempDir.h"

TEST(AchievementsDataAsset, EveryRecordBecomesItsKindInAssetOrder) {
  engine::Engine e(achievements_test::DataOptions());
  const auto data = LoadAchievementsData(e);
  ASSERT_EQ(data->achievements.size(), 30u);
  std::map<std::string, int> kinds;
  // A kind not met before starts at 0 in the map, so its size is the number of distinct kinds.
  for (const auto& a : data->achievements) kinds[a->KindName()] += 1;
  EXPECT_EQ(kinds.size(), 10u) << "all ten kinds are in the asset";
  EXPECT_EQ(kinds.count("Achievement"), 0u) << "no record fell back to the base";

  const auto* rare =
      dynamic_cast<CountOfCatchedRareFishesAtLocationAchievement*>(data->achievements[13].get());
  // The cast gives null when another kind sits at this index, so the assert stops the test before
  // the pointer is used.
  ASSERT_NE(rare, nullptr);
  EXPECT_EQ(rare->locationId, 2);
  EXPECT_EQ(rare->requireActionCount, 3);
  const auto* earn = dynamic_cast<CountOfEarnedMoneyAchievement*>(data->achievements[16].get());
  ASSERT_NE(earn, nullptr);
  EXPECT_EQ(earn->moneyCount, 10000.f);
  const auto* level = dynamic_cast<PlayerLevelAchievement*>(data->achievements[21].get());
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->targetLevel, 5);
  EXPECT_EQ(level->rewardMoney, 300);
  EXPECT_EQ(data->achievements[25]->localizationKeyName, "achWin1");
}

TEST(AchievementsDataAsset, BrokenRecordsKeepTheirPlace) {
  const testsupport::TempDir temp;
  const auto& dir = temp.path;
  // Three faults, one per record: a bare number, an unknown kind and text where a number belongs.
  // None may shrink the list, or later records would shift to other indexes.
  std::ofstream(dir / "broken.json")
      << R"({"achievements": [7, {"kind": "Nonsense", "requireActionCount": 2},
      {"kind": "WinCountAchievement", "requireActionCount": 4, "rewardMoney": "lots"}]})";
  engine::Engine::Options o;
  o.dataDir = dir;
  engine::Engine e(std::move(o));
  auto log = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(log);
  const auto data = LoadAchievementsData(e, "broken");
  ASSERT_EQ(data->achievements.size(), 3u);
  EXPECT_STREQ(data->achievements[1]->KindName(), "Achievement");
  EXPECT_EQ(data->achievements[1]->requireActionCount, 2);
  EXPECT_STREQ(data->achievements[2]->KindName(), "WinCountAchievement");
  // Only the unreadable field falls back to 0; the record keeps its kind.
  EXPECT_EQ(data->achievements[2]->rewardMoney, 0);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Nonsense"));
}

TEST(AchievementsDataMaintenance, ResetKeepsWaitingRewards) {
  AchievementsData data;
  auto a = std::make_shared<Achievement>();
  // The fields are completed, value and giveRewardToPlayer, in that order.
  a->info = {true, 5, true};
  data.achievements.push_back(a);
  data.ResetAchievements();
  EXPECT_FALSE(a->info.completed);
  EXPECT_EQ(a->info.value, 0);
  EXPECT_TRUE(a->info.giveRewardToPlayer);
}
