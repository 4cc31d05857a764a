#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Joystick.h"

namespace {

using uitest::UiFixture;

struct JoystickTest : UiFixture {
  // A 200 x 200 stick in the lower-left part of the screen, centred at canvas (-440, -160).
  engine::GameObject* pad = MakeImage("Joystick", canvasObject, {-440, -160}, {200, 200});
  engine::ui::Joystick* stick = pad->AddComponent<engine::ui::Joystick>();
  engine::GameObject* knob = MakeImage("Knob", pad, {0, 0}, {60, 60});
  const glm::vec2 centre = Screen({-440, -160});

  JoystickTest() { stick->handle = &engine::ui::RectTransform::Of(*knob); }
  float H() const { return input.GetAxis("Horizontal"); }
  float V() const { return input.GetAxis("Vertical"); }
};

TEST_F(JoystickTest, PressAndDragDriveTheAxesAndReleaseCentresThem) {
  input.PushTouchDown(0, centre + glm::vec2(50, 0));  // half way to the right edge
  Frames();
  EXPECT_FLOAT_EQ(H(), 0.5f);
  EXPECT_FLOAT_EQ(V(), 0.f);
  EXPECT_EQ(knob->GetComponent<engine::ui::RectTransform>()->anchoredPosition(), glm::vec2(50, 0));

  input.PushTouchMove(0, centre + glm::vec2(0, 300));  // far beyond the top: full deflection
  Frames();
  EXPECT_NEAR(H(), 0.f, 1e-6f);
  EXPECT_FLOAT_EQ(V(), 1.f);
  input.PushTouchMove(0, centre + glm::vec2(-300, -300));  // kept within the unit circle
  Frames();
  EXPECT_NEAR(H(), -0.7071f, 1e-3f);
  EXPECT_NEAR(V(), -0.7071f, 1e-3f);

  input.PushTouchUp(0, centre + glm::vec2(-300, -300));
  Frames();
  EXPECT_EQ(H(), 0.f);
  EXPECT_EQ(V(), 0.f);
  EXPECT_EQ(stick->value(), glm::vec2(0.f));
}

TEST_F(JoystickTest, HidingAHeldStickLetsGoOfTheAxes) {
  input.PushMouseDown(centre + glm::vec2(100, 0));
  Frames();
  EXPECT_FLOAT_EQ(H(), 1.f);
  pad->SetActive(false);  // the look control hides it for the throw
  EXPECT_EQ(H(), 0.f);
  input.PushMouseUp(centre);
  Frames();
  pad->SetActive(true);
  EXPECT_EQ(H(), 0.f);
}

}  // namespace
