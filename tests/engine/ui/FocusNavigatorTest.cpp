// Keyboard and gamepad focus over a canvas: arrows pick the nearest button that way, a submit
// key clicks it as a tap would, a modal keeps the focus inside itself, and a key-held button
// keeps Space for itself while it can be pressed.

#include <gtest/gtest.h>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/KeyButton.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

struct FocusNavigatorTest : uitest::UiFixture {
  engine::ui::FocusNavigator* nav = canvasObject->AddComponent<engine::ui::FocusNavigator>();
  int left = 0, middle = 0, right = 0, below = 0;
  engine::ui::Button* l = MakeButton("Left", canvasObject, {-300.f, 0.f}, {120.f, 60.f}, &left);
  engine::ui::Button* m = MakeButton("Middle", canvasObject, {0.f, 0.f}, {120.f, 60.f}, &middle);
  engine::ui::Button* r = MakeButton("Right", canvasObject, {300.f, 20.f}, {120.f, 60.f}, &right);
  engine::ui::Button* b = MakeButton("Below", canvasObject, {-20.f, -200.f}, {120.f, 60.f}, &below);

  void Key(const char* key) {
    input.PushKeyDown(key);
    Frames(1);
    input.PushKeyUp(key);
    Frames(1);
  }
};

TEST_F(FocusNavigatorTest, ArrowsWalkToTheNearestButtonThatWayAndSubmitClicksIt) {
  Frames(1);
  Key("Right");  // shows the focus, on the button nearest the middle of the screen
  EXPECT_EQ(nav->focused(), m);
  EXPECT_TRUE(nav->frameShown());
  engine::GameObject* frame = e.Find("Canvas/FocusFrame");
  ASSERT_NE(frame, nullptr);
  const engine::ui::Rect around = engine::ui::RectTransform::Of(*frame).screenRect();
  const engine::ui::Rect button = engine::ui::RectTransform::Of(*m->gameObject()).screenRect();
  EXPECT_NEAR(around.x, button.x, 0.5f);
  EXPECT_NEAR(around.y, button.y, 0.5f);
  EXPECT_NEAR(around.width, button.width, 0.5f);
  Key("Right");
  EXPECT_EQ(nav->focused(), r);
  Key("Right");
  EXPECT_EQ(nav->focused(), r) << "nothing further right: the focus stays";
  Key("Left");
  Key("Down");
  EXPECT_EQ(nav->focused(), b);
  Key("Return");
  EXPECT_EQ(below, 1);
  Key("Up");
  Key("Left");
  Key("Space");  // a gamepad's A
  EXPECT_EQ(left, 1);
  EXPECT_EQ(middle + right, 0);

  // A button that stops taking presses loses the focus to the nearest one left.
  l->interactable = false;
  Frames(1);
  EXPECT_EQ(nav->focused(), m);
}

TEST_F(FocusNavigatorTest, AModalOverTheButtonsKeepsTheFocusInside) {
  Frames(1);
  Key("Left");
  Key("Left");
  ASSERT_EQ(nav->focused(), l);
  engine::GameObject* modal = MakeImage("Modal", canvasObject, {0.f, 0.f}, {1280.f, 720.f});
  int ok = 0;
  engine::ui::Button* okButton = MakeButton("Ok", modal, {0.f, -100.f}, {120.f, 60.f}, &ok);
  Frames(1);
  EXPECT_EQ(nav->focused(), okButton);
  Key("Left");
  Key("Up");
  EXPECT_EQ(nav->focused(), okButton) << "the buttons under the modal cannot be reached";
  Key("Return");
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(left + middle, 0);
}

TEST_F(FocusNavigatorTest, AKeyHeldButtonTakesSpaceWhileItCanBePressed) {
  auto* held = m->gameObject()->AddComponent<engine::ui::KeyButton>();
  Frames(1);
  Key("Right");
  Key("Right");
  ASSERT_EQ(nav->focused(), r);
  input.PushKeyDown("Space");
  Frames(2);
  EXPECT_TRUE(held->held()) << "Space holds the middle button down";
  input.PushKeyUp("Space");
  Frames(2);
  EXPECT_EQ(middle, 1) << "and letting go clicks it";
  EXPECT_EQ(right, 0) << "the focused button is left alone";

  m->interactable = false;
  Frames(1);
  Key("Space");
  EXPECT_EQ(right, 1) << "a button that cannot be pressed leaves Space to the focus";
}

}  // namespace

TEST_F(FocusNavigatorTest, ARoundButtonGetsARingAndABoxyOneTheBars) {
  m->gameObject()->GetComponent<engine::ui::Image>()->sprite = "round";
  Frames(1);
  Key("Right");
  ASSERT_EQ(nav->focused(), m);
  engine::GameObject* frame = e.Find("Canvas/FocusFrame");
  ASSERT_NE(frame, nullptr);
  engine::Transform* ringAt = frame->transform().Find("Ring");
  engine::Transform* topAt = frame->transform().Find("Top");
  ASSERT_TRUE(ringAt && topAt);
  engine::GameObject* ring = &ringAt->gameObject();
  engine::GameObject* top = &topAt->gameObject();
  EXPECT_TRUE(ring->activeInHierarchy());
  EXPECT_FALSE(top->activeInHierarchy());
  // Around the disc, just outside it.
  const engine::ui::Rect around = engine::ui::RectTransform::Of(*ring).screenRect();
  const engine::ui::Rect button = engine::ui::RectTransform::Of(*m->gameObject()).screenRect();
  EXPECT_NEAR(around.center().x, button.center().x, 0.5f);
  EXPECT_NEAR(around.center().y, button.center().y, 0.5f);
  EXPECT_GT(around.width, button.width);

  Key("Right");
  ASSERT_EQ(nav->focused(), r);
  EXPECT_FALSE(ring->activeInHierarchy());
  EXPECT_TRUE(top->activeInHierarchy());
}
