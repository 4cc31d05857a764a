#include "game/match/tournament/BotController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "game/match/catalog/FishData.h"
#include "game/match/tournament/Timer.h"
#include "tests/game/tournament/TableFixture.h"

namespace {

// Rivals on a table with one row each, and a catalog whose chance rows the test may rewrite.
struct Tournament {
  explicit Tournament(int rivals = 4, int rows = 5) {
    catalog = e.CreateGameObject("FishData")->AddComponent<FishData>();
    table = MakeTable(e, rows);
    engine::GameObject* o = e.CreateGameObject("Bots");
    o->SetActive(false);
    bots = o->AddComponent<BotController>();
    bots->botCount = rivals;
    o->SetActive(true);
    bots->playerTable = table;
    bots->countLevels = 20;
    bots->countLocations = 4;
  }
  // Every rival's attempt lands fish 0 (Ruffe).
  void OnlyRuffe() {
    for (auto& row : catalog->chanceToFish) {
      row.fill(0.f);
      row[0] = 1.f;
    }
    bots->chanceToError = 0.f;
  }

  engine::Engine e;
  FishData* catalog;
  PlayerTableController* table;
  BotController* bots;
};

}  // namespace

TEST(BotController, DifficultyGrowsWithLocationAndLevel) {
  const struct {
    int level, levels, location, locations, difficulty;
  } cases[] = {
      {0, 20, 0, 4, 0},         // 0.1375
      {9, 20, 1, 4, 4},         // 4.125
      {19, 20, 3, 4, 11},       // exactly 11
      {19, 20, 4, 4, 11},       // past the last location: capped
      {-3, 20, -1, 4, 0},       // below the first row: clamped
      {0, 0, 0, 0, 11},         // no counts: one level of one location
      {INT_MAX, 20, 0, 4, 11},  // the next level's id is past any int
      {0, 20, INT_MAX, 1, 11},  // so far past the last row that no int holds it
      {INT_MIN, 20, INT_MIN, 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BotController::Difficulty(c.level, c.levels, c.location, c.locations), c.difficulty)
        << c.level << "/" << c.levels << " at " << c.location << "/" << c.locations;
}

TEST(BotController, ZeroCountsAreTakenAsOneWithAWarning) {
  Tournament t;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  t.e.log().AddSink(cap);
  t.bots->countLevels = 0;
  t.bots->countLocations = 0;
  t.bots->StartBots();
  EXPECT_EQ(t.bots->difficult, 11);
  EXPECT_EQ(t.bots->countLevels, 1);
  EXPECT_EQ(t.bots->countLocations, 1);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "countLevels is 0"));
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "countLocations is 0"));
  EXPECT_EQ(t.bots->fishChances[19], t.catalog->chanceToFish[11][19]);
}

TEST(BotController, RivalsLandFishOfTheRowOnTheirOwnPace) {
  Tournament t(1, 2);
  t.OnlyRuffe();
  const std::vector<int> firstWaits = t.bots->nextStepTimes;
  ASSERT_EQ(firstWaits.size(), 1u);
  EXPECT_GE(firstWaits[0], 12);
  EXPECT_LE(firstWaits[0], 15);
  t.bots->StartBots();
  t.bots->StartBots();  // one routine only

  // Each catch weighs Ruffe's minimum give or take half its range: 1.1 .. 1.5.
  std::vector<double> catchTimes;
  float last = 0.f;
  const double start = t.e.clock().time();
  for (int frame = 0; frame < 60 * 600; ++frame) {
    t.e.Step(1.0 / 60);
    const float total = t.table->weights[1];
    if (total == last) continue;
    const float weight = total - last;
    EXPECT_GE(weight, 1.1f - 1e-4f);
    EXPECT_LE(weight, 1.5f + 1e-4f);
    catchTimes.push_back(t.e.clock().time() - start);
    last = total;
  }
  EXPECT_FLOAT_EQ(t.bots->curWeight, 1.3f);
  EXPECT_NEAR(t.bots->deltaWeight, 0.4f, 1e-5f);
  EXPECT_EQ(t.table->weights[0], 0.f);

  ASSERT_GE(catchTimes.size(), 600u / 15);
  EXPECT_NEAR(catchTimes[0], firstWaits[0] - 1, 0.05);
  for (std::size_t i = 1; i < catchTimes.size(); ++i) {
    EXPECT_GE(catchTimes[i] - catchTimes[i - 1], 12 - 0.05);
    EXPECT_LE(catchTimes[i] - catchTimes[i - 1], 15 + 0.05);
  }
}

TEST(BotController, AttemptsThatMissLandNothing) {
  const struct {
    const char* why;
    float chanceToError;
    float chance;  // of every fish in the row
  } cases[] = {{"always an error", 1.f, 1.f}, {"empty chance row", 0.f, 0.f}};
  for (const auto& c : cases) {
    Tournament t;
    for (auto& row : t.catalog->chanceToFish) row.fill(c.chance);
    t.bots->chanceToError = c.chanceToError;
    t.bots->StartBots();
    RunSeconds(t.e, 60);
    for (float w : t.table->weights) EXPECT_EQ(w, 0.f) << c.why;
  }
}

TEST(BotController, BadSceneDataDoesNotBreakTheMatch) {
  // More rivals than rows, rivals added after waking, and then no table at all.
  Tournament t(2, 3);
  t.OnlyRuffe();
  t.bots->botCount = 6;
  t.bots->StartBots();
  EXPECT_EQ(t.bots->nextStepTimes.size(), 6u);
  RunSeconds(t.e, 40);
  EXPECT_GT(t.table->weights[1], 0.f);
  EXPECT_GT(t.table->weights[2], 0.f);
  t.bots->playerTable = nullptr;
  t.bots->botCount = -1;
  RunSeconds(t.e, 40);

  // No catalog: the rivals fish on and catch nothing.
  engine::Engine e;
  PlayerTableController* table = MakeTable(e, 5);
  auto* bots = e.CreateGameObject("Bots")->AddComponent<BotController>();
  bots->playerTable = table;
  bots->countLevels = 20;
  bots->countLocations = 4;
  bots->StartBots();
  RunSeconds(e, 40);
  for (float w : table->weights) EXPECT_EQ(w, 0.f);
}

TEST(Tournament, NothingMovesWhileTimeStands) {
  Tournament t;
  t.OnlyRuffe();
  auto* timer = t.e.CreateGameObject("Timer")->AddComponent<Timer>();
  int ends = 0;
  timer->TimeEnd.Connect([&] { ++ends; });
  timer->startTime = 5;
  t.e.clock().SetTimeScale(0.f);
  timer->StartTimer();
  t.bots->StartBots();
  const std::vector<int> waits = t.bots->nextStepTimes;  // after the first decrement

  RunSeconds(t.e, 120);
  EXPECT_EQ(timer->startTime, 5);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(t.bots->nextStepTimes, waits);
  for (float w : t.table->weights) EXPECT_EQ(w, 0.f);

  t.e.clock().SetTimeScale(1.f);
  RunSeconds(t.e, 15);
  EXPECT_EQ(ends, 1);
  EXPECT_GT(*std::max_element(t.table->weights.begin(), t.table->weights.end()), 0.f);
}
