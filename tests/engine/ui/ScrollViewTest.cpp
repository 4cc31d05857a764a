// A scroll view over a tall list: a drag moves it under the finger and stops at both ends, a
// quick release flings it on and it slows to a stop, the wheel scrolls it under the pointer,
// and a focused button out of view is brought into view.

#include <gtest/gtest.h>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct ScrollViewTest : uitest::UiFixture {
  engine::GameObject* viewport = MakeImage("View", canvasObject, {0.f, 0.f}, {300.f, 200.f});
  engine::GameObject* list = MakeRect("List", viewport, {0.f, 0.f}, {300.f, 800.f});
  engine::ui::ScrollView* scroll = viewport->AddComponent<engine::ui::ScrollView>();
  int lastClicks = 0;

  ScrollViewTest() {
    scroll->content = &engine::ui::RectTransform::Of(*list);
    // Ten rows of 80 down the list; the last one counts its clicks.
    for (int i = 0; i < 10; ++i) {
      engine::ui::Button* row = MakeButton("Row" + std::to_string(i), list, {0.f, 0.f},
                                           {280.f, 70.f}, i == 9 ? &lastClicks : nullptr);
      auto& r = engine::ui::RectTransform::Of(*row->gameObject());
      r.anchorMin = r.anchorMax = {0.5f, 1.f};
      r.SetAnchoredPosition({0.f, -40.f - 80.f * static_cast<float>(i)});
    }
    Frames(1);
  }

  // A finger drag from the middle of the view by `pixels`, over `frames` frames.
  void Drag(glm::vec2 pixels, int frames, bool lift = true) {
    const glm::vec2 from = Screen({0.f, 0.f});
    input.PushMouseMove(from);
    input.PushMouseDown(from);
    Frames(1);
    for (int f = 1; f <= frames; ++f) {
      input.PushMouseMove(from + pixels * (static_cast<float>(f) / static_cast<float>(frames)));
      Frames(1);
    }
    if (lift) {
      input.PushMouseUp(from + pixels);
      Frames(1);
    }
  }
};

TEST_F(ScrollViewTest, ADragMovesTheListUnderTheFingerAndStopsAtBothEnds) {
  EXPECT_EQ(scroll->maxOffset(), glm::vec2(0.f, 600.f));
  Drag({0.f, 150.f}, 30);
  EXPECT_NEAR(scroll->offset().y, 150.f, 12.f)
      << "the list moved with the finger (less the drag threshold)";
  Drag({0.f, 2000.f}, 20);
  Frames(60);
  EXPECT_FLOAT_EQ(scroll->offset().y, 600.f) << "past the end it stops at the end";
  Drag({0.f, -3000.f}, 20);
  Frames(60);
  EXPECT_FLOAT_EQ(scroll->offset().y, 0.f);
}

TEST_F(ScrollViewTest, AQuickReleaseFlingsOnAndSlowsToAStop) {
  Drag({0.f, 100.f}, 4);
  const float released = scroll->offset().y;
  EXPECT_GT(scroll->velocity().y, 100.f);
  Frames(20);
  const float coasting = scroll->offset().y;
  EXPECT_GT(coasting, released + 20.f);
  Frames(600);
  EXPECT_EQ(scroll->velocity(), glm::vec2(0.f)) << "it comes to rest";
  EXPECT_LE(scroll->offset().y, 600.f);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  scroll->SetOffset({0.f, 600.f});
  Frames(1);
  // The last row now sits at the bottom of the view; press on it and drag.
  const glm::vec2 at =
      engine::ui::RectTransform::Of(*e.Find("Canvas/View/List/Row9")).screenCenter();
  input.PushMouseMove(at);
  input.PushMouseDown(at);
  Frames(1);
  input.PushMouseMove(at + glm::vec2(0.f, -60.f));
  Frames(1);
  input.PushMouseUp(at + glm::vec2(0.f, -60.f));
  Frames(2);
  EXPECT_EQ(lastClicks, 0);
  EXPECT_LT(scroll->offset().y, 600.f);
}

TEST_F(ScrollViewTest, TheWheelScrollsUnderThePointerAndTheFocusIsKeptInView) {
  input.PushMouseMove(Screen({0.f, 0.f}));
  input.PushScroll(-2.f);  // towards the player: down the list
  Frames(2);
  EXPECT_FLOAT_EQ(scroll->offset().y, 160.f);
  input.PushMouseMove(Screen({500.f, 0.f}));
  input.PushScroll(-2.f);
  Frames(2);
  EXPECT_FLOAT_EQ(scroll->offset().y, 160.f) << "not over the view: nothing";

  auto* nav = canvasObject->AddComponent<engine::ui::FocusNavigator>();
  scroll->SetOffset({0.f, 0.f});
  Frames(1);
  input.PushKeyDown("Down");
  Frames(1);
  input.PushKeyUp("Down");
  Frames(1);
  ASSERT_NE(nav->focused(), nullptr);
  for (int i = 0; i < 12; ++i) {
    input.PushKeyDown("Down");
    Frames(1);
    input.PushKeyUp("Down");
    Frames(1);
  }
  EXPECT_EQ(nav->focused()->gameObject()->name(), "Row9")
      << "each row came into view and could take the focus";
  EXPECT_NEAR(scroll->offset().y, 595.f, 0.5f) << "just far enough to show the last row whole";
}

}  // namespace
