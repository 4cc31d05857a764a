#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::TextAnchor;
using uitest::UiFixture;

struct LayoutGroupTest : UiFixture {
  // A 400 x 300 panel whose bottom-left corner sits at canvas (440, 210).
  engine::GameObject* panel = MakeRect("Panel", canvasObject, {0, 0}, {400, 300});

  std::vector<RectTransform*> Children(int n, glm::vec2 size) {
    std::vector<RectTransform*> out;
    for (int i = 0; i < n; ++i)
      out.push_back(&RectTransform::Of(*MakeImage("Row" + std::to_string(i), panel, {0, 0}, size)));
    return out;
  }
};

TEST_F(LayoutGroupTest, HorizontalPlacesActiveChildrenWithPaddingAndSpacing) {
  auto* row = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->padding = {10, 10, 20, 0};
  row->spacing = 5;
  row->childForceExpandWidth = row->childForceExpandHeight = false;
  auto kids = Children(3, {50, 40});
  kids[1]->gameObject()->SetActive(false);  // skipped, leaves no gap
  Frames();
  // Upper-left: from the panel's left edge + padding, top edge - padding.
  EXPECT_EQ(kids[0]->canvasRect().min(), glm::vec2(440 + 10, 210 + 300 - 20 - 40));
  EXPECT_EQ(kids[2]->canvasRect().min(), glm::vec2(440 + 10 + 50 + 5, 210 + 300 - 20 - 40));
  EXPECT_EQ(kids[2]->size(), glm::vec2(50, 40));

  row->childAlignment = TextAnchor::MiddleCenter;
  row->LayoutNow();
  // Two children, 105 wide together, centred in the 380 inner width; centred in the height.
  const float left = 440 + 10 + (380 - 105) / 2.f;
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().x, left);
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().y, 210 + (280 - 40) / 2.f);
}

TEST_F(LayoutGroupTest, VerticalFollowsSiblingOrderAndControlsSizes) {
  auto* column = panel->AddComponent<engine::ui::VerticalLayoutGroup>();
  column->spacing = 10;
  column->childControlWidth = column->childControlHeight = true;
  column->childForceExpandWidth = column->childForceExpandHeight = true;
  auto kids = Children(3, {10, 10});
  Frames();
  // Three rows share 300 - 2 * 10 of height and take the full width.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(kids[i]->size().x, 400);
    EXPECT_NEAR(kids[i]->size().y, 280 / 3.f, 1e-3f);
    EXPECT_NEAR(kids[i]->canvasRect().y, 210 + 300 - (i + 1) * 280 / 3.f - i * 10, 1e-3f);
  }
  // Moving a row in the sibling order moves it on screen (the score table re-orders so).
  const float topY = kids[0]->canvasRect().y;
  kids[2]->transform().SetSiblingIndex(0);
  Frames();
  EXPECT_FLOAT_EQ(kids[2]->canvasRect().y, topY);
}

TEST_F(LayoutGroupTest, ForceExpandSpreadsFixedSizeChildrenOverTheRow) {
  auto* row = panel->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->childAlignment = TextAnchor::MiddleCenter;
  auto kids = Children(2, {100, 50});
  Frames();
  // Each child gets half the row and sits in the middle of its half.
  EXPECT_FLOAT_EQ(kids[0]->canvasRect().center().x, 440 + 100);
  EXPECT_FLOAT_EQ(kids[1]->canvasRect().center().x, 440 + 300);
  EXPECT_EQ(kids[1]->size(), glm::vec2(100, 50));
}

}  // namespace
