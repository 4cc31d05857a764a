// The layout runs once a frame and only where something changed: each case changes one thing
// in a nested UI and checks which groups placed their children again.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiFixture.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::ui::LayoutGroup;
using engine::ui::RectTransform;
using uitest::UiFixture;

// A score table: a column of two rows, each row a strip of two cells.
struct UiLayoutTest : UiFixture {
  engine::GameObject* table = MakeRect("Table", canvasObject, {0, 0}, {400, 200});
  LayoutGroup* column = table->AddComponent<engine::ui::VerticalLayoutGroup>();
  engine::GameObject* rows[2] = {MakeRect("Row0", table, {0, 0}, {400, 50}),
                                 MakeRect("Row1", table, {0, 0}, {400, 50})};
  LayoutGroup* strips[2] = {rows[0]->AddComponent<engine::ui::HorizontalLayoutGroup>(),
                            rows[1]->AddComponent<engine::ui::HorizontalLayoutGroup>()};
  engine::GameObject* cells[2][2] = {
      {MakeImage("A", rows[0], {0, 0}, {40, 40}), MakeImage("B", rows[0], {0, 0}, {40, 40})},
      {MakeImage("C", rows[1], {0, 0}, {40, 40}), MakeImage("D", rows[1], {0, 0}, {40, 40})}};

  UiLayoutTest() {
    column->childControlWidth = true;  // the rows take the table's width
    column->childForceExpandHeight = false;
    Frames();
  }

  // How many times each group placed its children during one more frame and its drawing:
  // column, row 0, row 1.
  std::string RelaidByAFrame() {
    const std::size_t before[3] = {column->timesLaidOut(), strips[0]->timesLaidOut(),
                                   strips[1]->timesLaidOut()};
    Frames();
    engine::ui::DrawList::Build(e);
    return std::to_string(column->timesLaidOut() - before[0]) +
           std::to_string(strips[0]->timesLaidOut() - before[1]) +
           std::to_string(strips[1]->timesLaidOut() - before[2]);
  }
};

TEST_F(UiLayoutTest, AQuietFrameRelaysNothing) {
  const std::size_t total = engine::ui::UiLayout::Of(e).relayouts();
  EXPECT_EQ(RelaidByAFrame(), "000");
  // A hover check or a scripted click asks for the layout again: still nothing to do.
  MouseTap(Screen({0, 0}));
  EXPECT_EQ(engine::ui::UiLayout::Of(e).relayouts(), total);
}

TEST_F(UiLayoutTest, AChangeRelaysTheGroupsItReaches) {
  struct Case {
    const char* what;
    std::function<void(UiLayoutTest&)> change;
    const char* relaid;  // column, row 0, row 1
  };
  const Case cases[] = {
      {"a cell's size",
       [](UiLayoutTest& t) {
         RectTransform::Of(*t.cells[1][0]).sizeDelta = {60, 40};
       },
       "001"},
      {"a cell's pivot",
       [](UiLayoutTest& t) {
         RectTransform::Of(*t.cells[0][1]).pivot = {0, 0};
       },
       "010"},
      {"a cell moved by hand",
       [](UiLayoutTest& t) {
         RectTransform::Of(*t.cells[0][0]).SetAnchoredPosition({5, 5});
       },
       "010"},
      {"a cell hidden", [](UiLayoutTest& t) { t.cells[1][1]->SetActive(false); }, "001"},
      {"cells swapped", [](UiLayoutTest& t) { t.cells[0][1]->transform().SetSiblingIndex(0); },
       "010"},
      {"a cell added",
       [](UiLayoutTest& t) {
         t.MakeImage("E", t.rows[1], {0, 0}, {40, 40});
       },
       "001"},
      {"a cell destroyed", [](UiLayoutTest& t) { t.e.Destroy(t.cells[0][0]); }, "010"},
      // The row moves the row below it, and its own cells sit in a taller strip.
      {"a row's height", [](UiLayoutTest& t) { RectTransform::Of(*t.rows[0]).sizeDelta.y = 80; },
       "110"},
      // The table's width reaches the rows, whose width the column controls.
      {"the table's width", [](UiLayoutTest& t) { RectTransform::Of(*t.table).sizeDelta.x = 500; },
       "111"},
      {"the table's anchors",
       [](UiLayoutTest& t) { RectTransform::Of(*t.table).anchorMax.x = 1.f; }, "111"},
      {"rows swapped", [](UiLayoutTest& t) { t.rows[1]->transform().SetAsFirstSibling(); }, "100"},
      {"a group's spacing", [](UiLayoutTest& t) { t.strips[0]->spacing = 7; }, "010"},
      {"a row's group switched back on",
       [](UiLayoutTest& t) {
         t.strips[1]->SetEnabled(false);
         t.strips[1]->SetEnabled(true);
       },
       "001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UiLayoutTest* t = this;
    c.change(*t);
    EXPECT_EQ(RelaidByAFrame(), c.relaid);
    EXPECT_EQ(RelaidByAFrame(), "000") << "and then it is placed";
  }
}

TEST_F(UiLayoutTest, AScriptedPressRightAfterAChangeHitsThePlacedChildren) {
  // Row 1's first cell hidden: D moves to where C was, and a press there reaches D at once,
  // before any frame has run.
  int clicks = 0;
  cells[1][1]->AddComponent<engine::ui::Button>()->onClick.Connect([&] { ++clicks; });
  const glm::vec2 wasC = RectTransform::Of(*cells[1][0]).screenCenter();
  cells[1][0]->SetActive(false);
  ASSERT_TRUE(events.PressAt(wasC));
  ASSERT_TRUE(events.ReleaseAt(wasC));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
