#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

constexpr double kFrame = 1.0 / 60;

struct InputTest : ::testing::Test {
  engine::Engine e;
  engine::Input& input = e.System<engine::Input>();
};

TEST_F(InputTest, KeyFlagsHoldForExactlyOneFrame) {
  ASSERT_TRUE(input.PushKeyDown("Space"));
  EXPECT_FALSE(input.GetKey("Space"));  // nothing changes until the frame begins
  e.Step(kFrame);
  EXPECT_TRUE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.GetKey("space"));  // names are case-insensitive
  EXPECT_TRUE(input.anyKeyDown());
  e.Step(kFrame);
  EXPECT_FALSE(input.GetKeyDown("Space"));
  EXPECT_TRUE(input.GetKey("Space"));
  input.PushKeyUp("Space");
  e.Step(kFrame);
  EXPECT_TRUE(input.GetKeyUp("Space"));
  EXPECT_FALSE(input.GetKey("Space"));
  e.Step(kFrame);
  EXPECT_FALSE(input.GetKeyUp("Space"));
  EXPECT_FALSE(input.anyKey());
}

TEST_F(InputTest, PointerFlagsHoldForExactlyOneFrame) {
  input.PushMouseDown({100, 200});
  e.Step(kFrame);
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.pointerPosition(), glm::vec2(100, 200));
  input.PushMouseMove({300, 250});
  e.Step(kFrame);
  EXPECT_FALSE(input.pointerPressedThisFrame());
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(300, 250));
  input.PushMouseUp({310, 260});
  e.Step(kFrame);
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_FALSE(input.pointerHeld());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(310, 260));
  e.Step(kFrame);
  EXPECT_FALSE(input.pointerReleasedThisFrame());
}

// A tap or key stroke shorter than a frame must still show both edges to a poller.
TEST_F(InputTest, PressAndReleaseBetweenTwoFramesLandOnSeparateFrames) {
  input.PushMouseDown({10, 10});
  input.PushMouseUp({20, 10});
  input.PushKeyDown("A");
  input.PushKeyUp("A");
  e.Step(kFrame);
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_FALSE(input.pointerReleasedThisFrame());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(10, 10));
  // The key events queued behind the deferred release wait too, keeping their order.
  EXPECT_FALSE(input.GetKeyDown("A"));
  e.Step(kFrame);
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(20, 10));
  EXPECT_TRUE(input.GetKeyDown("A"));
  e.Step(kFrame);
  EXPECT_TRUE(input.GetKeyUp("A"));
  e.Step(kFrame);
  EXPECT_FALSE(input.GetKeyUp("A"));
  EXPECT_FALSE(input.pointerHeld());
}

TEST_F(InputTest, UnknownKeyNamesAreRefused) {
  EXPECT_FALSE(input.PushKeyDown("Spcae"));
  EXPECT_FALSE(input.PushKeyUp(""));
  EXPECT_TRUE(engine::Input::IsKnownKey("escape"));
  EXPECT_TRUE(engine::Input::IsKnownKey("F12"));
  EXPECT_TRUE(engine::Input::IsKnownKey("7"));
}

TEST_F(InputTest, TouchPhasesAndThePrimaryPointer) {
  input.PushTouchDown(3, {50, 60});
  e.Step(kFrame);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Began);
  EXPECT_TRUE(input.pointerPressedThisFrame());  // a touch reads as the primary pointer

  input.PushTouchDown(5, {500, 600});  // a second finger does not take the pointer over
  input.PushTouchMove(3, {70, 60});
  e.Step(kFrame);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(0).deltaPosition, glm::vec2(20, 0));
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Began);
  EXPECT_FALSE(input.pointerPressedThisFrame());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(70, 60));

  input.PushTouchUp(5, {500, 600});
  e.Step(kFrame);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, engine::TouchPhase::Ended);
  EXPECT_FALSE(input.pointerReleasedThisFrame());  // not the primary finger

  input.PushTouchUp(3, {80, 60});
  e.Step(kFrame);
  ASSERT_EQ(input.touchCount(), 1);  // the ended touch of last frame is gone
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Ended);
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  e.Step(kFrame);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, AxesCombineKeysPushedValuesAndSticks) {
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.f);
  input.PushKeyDown("Right");
  e.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Horizontal"), 1.f);
  input.PushKeyDown("A");  // left on WASD cancels right on the arrows
  e.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.f);
  input.PushKeyUp("Right");
  input.PushAxis("Vertical", 0.25f);
  e.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Horizontal"), -1.f);
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.25f);

  input.SetJoystickValue(7, {0.f, 0.5f});
  EXPECT_FLOAT_EQ(input.GetAxis("Vertical"), 0.75f);  // read at once
  input.PushKeyDown("W");
  e.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Vertical"), 1.f);  // clamped
  input.ClearJoystickValue(7);
  input.PushKeyUp("W");
  input.PushAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
  input.PushAxis("Throttle", 4.f);
  e.Step(kFrame);
  EXPECT_EQ(input.GetAxis("Vertical"), 0.f);
  EXPECT_EQ(input.GetAxis("Throttle"), 1.f);
  EXPECT_EQ(input.GetAxis("Nothing"), 0.f);
}

TEST_F(InputTest, ReleaseAllLetsGoOfEverythingHeld) {
  input.PushKeyDown("Left");
  input.PushMouseDown({5, 5});
  input.PushTouchDown(1, {9, 9});
  e.Step(kFrame);
  input.ReleaseAll();
  e.Step(kFrame);
  EXPECT_TRUE(input.GetKeyUp("Left"));
  EXPECT_FALSE(input.anyKey());
  EXPECT_TRUE(input.pointerReleasedThisFrame());
  EXPECT_FALSE(input.pointerHeld());
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, engine::TouchPhase::Canceled);
  EXPECT_EQ(input.GetAxis("Horizontal"), 0.f);
}

}  // namespace
