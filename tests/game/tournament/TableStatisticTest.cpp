/*
 * Checks the fish table that lists each species' maximum weight and its chance of being caught.
 * The weights come from the FishData catalog once a frame has run, while the chances appear when
 * SetChances is called. Label columns and chance lists may differ in length, and the shorter one
 * sets how far the filling goes.
 */
#include "game/match/tournament/TableStatistic.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "game/foundation/WeightFormat.h"
#include "game/match/catalog/FishData.h"
#include "tests/game/tournament/TableFixture.h"

TEST(TableStatistic, ShowsMaxWeightsAndChancesWithinItsColumns) {
  engine::Engine e;
  FishData* catalog = e.CreateGameObject("FishData")->AddComponent<FishData>();
  auto* stats = e.CreateGameObject("Shop")->AddComponent<TableStatistic>();
  for (int i = 0; i < 3; ++i) {
    stats->WeightsText.push_back(e.CreateGameObject("w")->AddComponent<engine::ui::Text>());
    stats->ChancesText.push_back(e.CreateGameObject("c")->AddComponent<engine::ui::Text>());
  }
  // Three weight labels now stand beside two chance labels, so the third weight must still be
  // filled, and the four chances passed below must stop after the second.
  stats->ChancesText.pop_back();  // a column one short
  e.Step(1.0 / 60);
  // In the one form every weight takes.
  EXPECT_EQ(stats->WeightsText[0]->text(), WeightFormat::Text(catalog->Fishes[0].maxWeight));
  EXPECT_EQ(stats->WeightsText[2]->text(), WeightFormat::Text(catalog->Fishes[2].maxWeight));

  stats->SetChances({0.5f, 0.35f, 0.1f, 1.f});
  EXPECT_EQ(stats->ChancesText[0]->text(), "50%");
  EXPECT_EQ(stats->ChancesText[1]->text(), "35%");
  // Only the first label has a new chance; the second keeps its 35% from the call before.
  stats->SetChances({0.25f});  // fewer chances than rows
  EXPECT_EQ(stats->ChancesText[0]->text(), "25%");
  EXPECT_EQ(stats->ChancesText[1]->text(), "35%");
}

// The tables' chances are floats: 0.15f times 100 is not exactly 15 in float arithmetic.
TEST(TableStatistic, ChancesReadAsTheTablesWriteThem) {
  engine::Engine e;
  auto* stats = e.CreateGameObject("Shop")->AddComponent<TableStatistic>();
  // The 0.055f case rules out rounding to whole percents: it must read 5.5%, while 0.15f must show
  // no stray digits.
  const struct {
    float chance;
    const char* shown;
  } cases[] = {{0.15f, "15%"}, {0.3f, "30%"}, {0.6f, "60%"}, {0.055f, "5.5%"}, {0.f, "0%"}};
  std::vector<float> chances;
  for (const auto& c : cases) {
    stats->WeightsText.push_back(e.CreateGameObject("w")->AddComponent<engine::ui::Text>());
    stats->ChancesText.push_back(e.CreateGameObject("c")->AddComponent<engine::ui::Text>());
    chances.push_back(c.chance);
  }
  stats->SetChances(chances);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(stats->ChancesText[i]->text(), cases[i].shown);
}
