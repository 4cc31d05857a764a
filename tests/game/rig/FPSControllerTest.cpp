/*
 * Feeds axis values to the look control and checks how the view turns and tilts. A push moves the
 * target angles, rotationXtemp and rotationYtemp, and rotationX and rotationY bring the view after
 * them, so limits and pauses have to hold for both pairs.
 */
#include "game/match/rig/FPSController.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RigFixture.h"
#include "engine/input/Input.h"

using rig_test::Rig;

namespace {

// A pushed value stays on its axis over the following frames, so one call is enough for a long
// hold.
void Hold(Rig& r, float horizontal, float vertical) {
  r.e.System<engine::Input>().PushAxis("Horizontal", horizontal);
  r.e.System<engine::Input>().PushAxis("Vertical", vertical);
}

glm::vec3 ViewForward(Rig& r) { return r.holder->transform().forward(); }

}  // namespace

TEST(FPSController, ClampAngleFoldsOneTurnThenClamps) {
  struct Case {
    float angle, min, max, expected;
  };
  // Folding takes off a single turn and only beyond 360 either way: 400 becomes 40, which is
  // within the limits, while -360 itself is left as it is.
  const Case cases[] = {
      {30.f, -60.f, 60.f, 30.f},      {75.f, -60.f, 60.f, 60.f},    {-75.f, -60.f, 60.f, -60.f},
      {-370.f, -360.f, 360.f, -10.f}, {370.f, -360.f, 360.f, 10.f}, {-360.f, -360.f, 360.f, -360.f},
      {400.f, -60.f, 60.f, 40.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    EXPECT_FLOAT_EQ(FPSController::ClampAngle(c.angle, c.min, c.max), c.expected);
  }
}

TEST(FPSController, TheAxesTurnAndTiltTheViewWithinItsLimits) {
  Rig r;
  r.look->RotationMult = 600.f;  // fast enough to reach the limits within a few frames
  Hold(r, 1.f, 0.f);
  r.Frames(3);
  EXPECT_GT(r.look->rotationX, 0.f);
  EXPECT_GT(ViewForward(r).x, 0.f) << "a push right turns the view right";
  EXPECT_DOUBLE_EQ(r.look->DescribeState()->at("yaw").get<double>(), r.look->rotationX);

  Hold(r, 0.f, 1.f);
  r.Frames(120);
  EXPECT_FLOAT_EQ(r.look->rotationY, 60.f);
  EXPECT_FLOAT_EQ(r.look->rotationYtemp, 60.f) << "the target stops at the limit";
  EXPECT_GT(ViewForward(r).y, 0.8f) << "a push up tilts the view up";

  // Pushing back moves the view at once: nothing is stored beyond the limit.
  Hold(r, 0.f, -1.f);
  // Had the target run past 60, these two frames would be spent bringing it back and the view
  // would still stand at the limit.
  r.Frames(2);
  EXPECT_LT(r.look->rotationY, 60.f);
}

TEST(FPSController, StandsStillWhileSwitchedOffOrPaused) {
  Rig r;
  r.Frames(1);
  EXPECT_TRUE(r.joystick->activeSelf());
  Hold(r, 1.f, 1.f);

  r.look->SetActiveControl(false);
  EXPECT_FALSE(r.joystick->activeSelf());
  // The axes are still pushed, so the angles stay at 0 because of the switch and not for want of
  // input.
  r.Frames(10);
  EXPECT_EQ(r.look->rotationX, 0.f);
  EXPECT_EQ(r.look->rotationY, 0.f);
  EXPECT_EQ(r.look->DescribeState()->at("active"), false);

  r.look->SetActiveControl(true);
  EXPECT_TRUE(r.joystick->activeSelf());
  r.e.clock().SetTimeScale(0.f);
  r.Frames(10);
  // The target must stand still as well, or the view would swing round as soon as the pause ended.
  EXPECT_EQ(r.look->rotationXtemp, 0.f);
  EXPECT_EQ(r.look->rotationX, 0.f);

  r.e.clock().SetTimeScale(1.f);
  r.Frames(2);
  EXPECT_GT(r.look->rotationX, 0.f);
}
