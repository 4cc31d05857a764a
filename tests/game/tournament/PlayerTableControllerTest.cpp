/*
 * Checks how the tournament table turns caught weight into places, row order and label text. A
 * test builds a table, mostly through MakeTable, which wakes the controller only once its rows are
 * set, then feeds it through AddPlayerWeight and SetNames. Results are read back from the places,
 * the labels, the weights vector or the order of the layout parent's children. Row 0 stands for
 * the player and the rows after it for rivals.
 */
#include "game/match/tournament/PlayerTableController.h"

#include <gtest/gtest.h>

#include <ostream>

#include <nlohmann/json.hpp>

#include "game/foundation/LocalizationService.h"
#include "tests/game/tournament/TableFixture.h"

namespace {

// One table to build and what it must answer. places is indexed by row, like totals, while
// displayed holds row indices in screen order, so {4, 1, 2, 3, 0} puts row 4 on top and the player
// last.
struct PlaceCase {
  const char* name;
  std::vector<float> totals;  // added in row order, row 0 the player
  std::vector<int> places;
  std::vector<int> displayed;  // rows top first
};

// Keeps the test listing readable: the case's name, not its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class TablePlaces : public testing::TestWithParam<PlaceCase> {};

}  // namespace

TEST_P(TablePlaces, EqualTotalsShareAPlaceAndRowsFollowTheirPlaces) {
  const PlaceCase& c = GetParam();
  engine::Engine e;
  PlayerTableController* table = MakeTable(e, static_cast<int>(c.totals.size()));
  // A total of 0 makes no call at all, so NobodyLandedAnything checks the table as it stands after
  // waking: everyone shares place 1, in row order.
  for (std::size_t i = 0; i < c.totals.size(); ++i)
    if (c.totals[i] != 0) table->AddPlayerWeight(static_cast<int>(i), c.totals[i]);
  // A place is one more than the number of strictly heavier totals. With {2, 5, 5, 1, 0}, row 0
  // has two rows ahead and is third, and the two fives share first place, so nobody is second.
  for (std::size_t i = 0; i < c.places.size(); ++i)
    EXPECT_EQ(table->GetCurrentPlayerPlace(static_cast<int>(i)), c.places[i]) << "row " << i;
  // Rows that share a place keep their row order among themselves: the fives in rows 1 and 2 show
  // as 1, 2 and never as 2, 1.
  EXPECT_EQ(DisplayedOrder(*table), c.displayed);
}

// GoogleTest takes the lambda's result as part of the test name, so a case's name must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tournament, TablePlaces,
    testing::Values(
        PlaceCase{"NobodyLandedAnything", {0, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {0, 1, 2, 3, 4}},
        PlaceCase{"PlayerTiedWithTheBestRival", {5, 5, 3, 1, 0}, {1, 1, 3, 4, 5}, {0, 1, 2, 3, 4}},
        PlaceCase{
            "OnlyStrictlyHeavierRivalsCount", {2, 5, 5, 1, 0}, {3, 1, 1, 4, 5}, {1, 2, 0, 3, 4}},
        PlaceCase{"AllDifferent", {1, 4, 3, 2, 5}, {5, 2, 3, 4, 1}, {4, 1, 2, 3, 0}},
        // Moving each row to its place in row order would show row 1 above row 3 here.
        PlaceCase{
            "LaterCatchesReorderEveryRow", {1, 3, 2, 4, 5}, {5, 3, 4, 2, 1}, {4, 3, 1, 2, 0}}),
    [](const testing::TestParamInfo<PlaceCase>& c) { return std::string(c.param.name); });

TEST(PlayerTable, CatchesAddUpAndLongTotalsAreCutToFourCharacters) {
  engine::Engine e;
  PlayerTableController* table = MakeTable(e, 3);
  EXPECT_EQ(WeightText(*table, 0), "0 lb");

  const struct {
    float add;
    const char* shown;
  } steps[] = {{7.f, "7 lb"}, {3.25f, "10.25 lb"}, {2.0956f, "12.3 lb"}};
  // The steps pile up on one row, so their order matters: 7, then 10.25, then 12.3456. The second
  // total still shows whole, while the third is cut, not rounded up, to 12.3.
  for (const auto& step : steps) {
    table->AddPlayerWeight(1, step.add);
    EXPECT_EQ(WeightText(*table, 1), step.shown);
  }
  EXPECT_EQ(WeightText(*table, 0), "0 lb");
  EXPECT_EQ(WeightText(*table, 2), "0 lb");
  EXPECT_EQ(table->GetCurrentPlayerPlace(1), 1);
}

TEST(PlayerTable, NamesFillTheRowsAndRowZeroIsThePlayer) {
  engine::Engine e{TournamentOptions()};
  PlayerTableController* table = MakeTable(e, 3);
  // Set after the table woke, so the colour checked at the end has to be picked up later than
  // waking.
  table->firstPlayerColor = engine::colors::yellow;
  const std::string player =
      Tarn::Localization::LocalizationService::Instance().GetTextByKey("playerName");

  const struct {
    std::vector<std::string> names;
    std::vector<std::string> shown;
  } cases[] = {
      {{"me", "Ann", "Bob"}, {player, "Ann", "Bob"}},
      {{"me", "Cid", "Dee", "Eve", "Fay"}, {player, "Cid", "Dee"}},  // more names than rows
      {{"me", "Gus"}, {player, "Gus", "Dee"}},                       // fewer: the rest keep theirs
      {{}, {player, "Gus", "Dee"}},
  };
  // The cases run on one table and lean on each other: the "Dee" expected in the last two was left
  // in row 2 by the second. The list's own first entry, "me", must not appear in any of them.
  for (const auto& c : cases) {
    table->SetNames(c.names);
    for (std::size_t i = 0; i < c.shown.size(); ++i)
      EXPECT_EQ(table->playerNameTexts[i]->text(), c.shown[i]) << "row " << i;
  }
  EXPECT_EQ(table->playerNameTexts[0]->color(), engine::colors::yellow);
  EXPECT_EQ(table->playerNameTexts[1]->color(), engine::colors::white);
}

TEST(PlayerTable, BrokenRowsAndUnknownContestantsAreSkipped) {
  engine::Engine e{TournamentOptions()};
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  engine::GameObject* layout = e.CreateGameObject("Table");
  engine::GameObject* holder = e.CreateGameObject("TableController");
  // Built by hand because MakeTable gives each row both labels. The holder sleeps until playerRows
  // is filled, so the controller wakes to the broken rows.
  holder->SetActive(false);
  auto* table = holder->AddComponent<PlayerTableController>();
  engine::GameObject* full = e.CreateGameObject("Full", layout);
  e.CreateGameObject("Name", full)->AddComponent<engine::ui::Text>();
  e.CreateGameObject("Weight", full)->AddComponent<engine::ui::Text>();
  engine::GameObject* nameOnly = e.CreateGameObject("NameOnly", layout);
  // The label sits on the row object itself rather than on a child, and must still serve as the
  // row's name.
  nameOnly->AddComponent<engine::ui::Text>();
  engine::GameObject* bare = e.CreateGameObject("Bare", layout);
  table->playerRows = {full, nameOnly, bare, nullptr};
  holder->SetActive(true);

  table->SetNames({"me", "Ann", "Bob", "Cid"});
  // Ids 0 to 3 have an entry in playerRows, even the null one, and keep their weight; -1, 4 and 99
  // have none and must not make weights grow.
  for (int id : {0, 1, 2, 3, -1, 4, 99}) table->AddPlayerWeight(id, 2.f);
  e.Step(1.0 / 60);

  EXPECT_EQ(table->weights, (std::vector<float>{2, 2, 2, 2}));
  EXPECT_EQ(table->playerNameTexts[1]->text(), "Ann");
  EXPECT_EQ(WeightText(*table, 0), "2 lb");
  // Someone without a row has no catch: everyone who landed something is ahead.
  EXPECT_EQ(table->GetCurrentPlayerPlace(99), 5);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "no row for contestant 99"));
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "row 3 is missing"));
}

TEST(PlayerTable, ATableWithoutRowsAnswersWithoutTouchingAnything) {
  engine::Engine e{TournamentOptions()};
  PlayerTableController* table = MakeTable(e, 0);
  table->SetNames({"me", "Ann"});
  table->AddPlayerWeight(0, 3.f);
  // With no totals nobody can be ahead, so the answer is 1 even though row 0 does not exist.
  EXPECT_EQ(table->GetCurrentPlayerPlace(0), 1);
  EXPECT_TRUE(table->weights.empty());
}

TEST(PlayerTable, DescribesItsRows) {
  engine::Engine e;
  PlayerTableController* table = MakeTable(e, 2);
  table->SetNames({"me", "Ann"});
  table->AddPlayerWeight(1, 12.3456f);
  const nlohmann::json state = *table->DescribeState();
  ASSERT_EQ(state["rows"].size(), 2u);
  EXPECT_EQ(state["rows"][1]["name"], "Ann");
  // Compared as text to pin the short decimal form: the float 12.3456f widened to double would
  // print further digits, about 12.34560013.
  EXPECT_EQ(state["rows"][1]["total"].dump(), "12.3456");
  EXPECT_EQ(state["rows"][1]["place"], 1);
  EXPECT_EQ(state["rows"][0]["total"], 0);
  EXPECT_EQ(state["rows"][0]["place"], 2);
}
