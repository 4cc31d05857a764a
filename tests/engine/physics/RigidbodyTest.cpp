#include <gtest/gtest.h>

#include <cmath>

#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"

using engine::Engine;
using engine::ForceMode;
using engine::GameObject;
using engine::PhysicsWorld;
using engine::Rigidbody;
using physics_test::Ball;
using physics_test::Ground;
using physics_test::Recorder;
using physics_test::StepSeconds;

namespace {

// Launch velocity that reaches target from origin at the given elevation (degrees): the
// projectile range formula, with the height difference folded into the range.
glm::vec3 LaunchVelocity(glm::vec3 origin, glm::vec3 target, float angleDeg, float g) {
  glm::vec3 d = target - origin;
  const float h = d.y;
  d.y = 0;
  float dist = glm::length(d);
  const float a = angleDeg * 0.017453292f;
  d.y = dist * std::tan(a);
  dist += h / std::tan(a);
  const float speed = std::sqrt(dist * g / std::sin(2 * a));
  return speed * glm::normalize(d);
}

struct Launch {
  glm::vec3 target;
  float angle;
};

}  // namespace

TEST(Rigidbody, BallisticLaunchLandsWhereAimed) {
  // The thrown bobber: a small ball shot at a point on the water must come down on it.
  // Launched from the origin; the aim points lie on water below the rod tip.
  const Launch cases[] = {
      {{10.f, -1.f, 0.f}, 30.f},
      {{0.f, -0.5f, 20.f}, 45.f},
      {{-9.f, -2.f, 12.f}, 30.f},
  };
  for (const Launch& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target.x << "," << c.target.y << ","
                                    << c.target.z << " at " << c.angle << " degrees");
    Engine e;
    const float radius = 0.05f;
    // The plane sits a radius below the aim point so that the ball's center passes through it
    // exactly when the ball touches the water.
    Ground(e, c.target.y - radius);
    GameObject* ball = Ball(e, "bobber", {0.f, 0.f, 0.f}, radius);
    auto* rec = ball->AddComponent<Recorder>();
    auto* rb = ball->GetComponent<Rigidbody>();
    const float g = glm::length(e.System<PhysicsWorld>().gravity());
    rb->SetVelocity(LaunchVelocity({0, 0, 0}, c.target, c.angle, g));

    for (int i = 0; i < 60 * 6 && rec->collisions.empty(); ++i) e.Step(1.0 / 60);
    ASSERT_FALSE(rec->collisions.empty()) << "never came down";
    const glm::vec3 landed = rec->positionsAtCollision.front();
    const float range = glm::length(glm::vec2(c.target.x, c.target.z));
    // Stepping at 50 Hz brings the ball down a little early; a few percent of the range.
    EXPECT_LT(glm::length(glm::vec2(landed.x - c.target.x, landed.z - c.target.z)), 0.05f * range);
    EXPECT_EQ(rec->collisions.front().gameObject->name(), "Water");
  }
}

TEST(Rigidbody, ForceModesChangeVelocityByTheirOwnRules) {
  struct Case {
    ForceMode mode;
    glm::vec3 expected;  // velocity after one physics step, mass 2, no gravity
  } cases[] = {
      {ForceMode::Force, {0.2f, 0, 0}},         // 20 N / 2 kg · 0.02 s
      {ForceMode::Acceleration, {0.4f, 0, 0}},  // 20 m/s² · 0.02 s
      {ForceMode::Impulse, {10.f, 0, 0}},       // 20 N·s / 2 kg
      {ForceMode::VelocityChange, {20.f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Engine e;
    GameObject* o = Ball(e, "b", {0, 5, 0});
    auto* rb = o->GetComponent<Rigidbody>();
    rb->mass = 2;
    rb->useGravity = false;
    rb->AddForce({20.f, 0, 0}, c.mode);
    e.Step(0.02);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(rb->velocity().y, 0.f, 1e-6f);
    // Forces last one step; velocity changes stay.
    e.Step(0.02);
    EXPECT_NEAR(rb->velocity().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(o->transform().position().x, c.expected.x * 0.04f, 1e-3f);
  }
}

TEST(Rigidbody, DragIsARateThatNeverReverses) {
  Engine e;
  GameObject* o = Ball(e, "b", {0, 5, 0});
  auto* rb = o->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->drag = 4;  // beyond Bullet's damping range
  rb->SetVelocity({10.f, 0, 0});
  StepSeconds(e, 1.0);
  EXPECT_NEAR(rb->velocity().x, 10.f * std::pow(1.f / 1.08f, 50.f), 0.02f);
  const float before = rb->velocity().x;
  rb->drag = 1000;
  e.Step(0.02);
  EXPECT_GE(rb->velocity().x, 0.f);
  EXPECT_LT(rb->velocity().x, before / 20.f);
}

TEST(Rigidbody, NothingMovesAtTimeScaleZero) {
  Engine e;
  GameObject* o = Ball(e, "b", {0, 5, 0});
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetVelocity({1, 2, 3});
  e.clock().SetTimeScale(0);
  StepSeconds(e, 2.0);
  EXPECT_EQ(o->transform().position(), glm::vec3(0, 5, 0));
  EXPECT_EQ(rb->velocity(), glm::vec3(1, 2, 3));

  e.clock().SetTimeScale(1);
  StepSeconds(e, 0.5);
  EXPECT_GT(o->transform().position().x, 0.3f);
  EXPECT_LT(rb->velocity().y, 2.f) << "gravity resumes";
}

TEST(Rigidbody, KinematicFollowsItsTransformThenFliesWhenReleased) {
  // The bobber rides the rod tip as a kinematic body, then is let go with a throw velocity.
  Engine e;
  GameObject* o = Ball(e, "bobber", {0, 2, 0});
  auto* rb = o->GetComponent<Rigidbody>();
  rb->isKinematic = true;
  for (int i = 1; i <= 30; ++i) {
    o->transform().SetPosition({0.1f * static_cast<float>(i), 2.f, 0.f});  // carried along by hand
    e.Step(0.02);
  }
  EXPECT_FLOAT_EQ(o->transform().position().y, 2.f) << "no gravity on a kinematic body";
  EXPECT_NEAR(rb->velocity().x, 5.f, 1e-3f) << "its velocity is the motion of its transform";

  rb->isKinematic = false;
  rb->SetVelocity({0, 5, 0});
  StepSeconds(e, 0.2);
  EXPECT_GT(o->transform().position().y, 2.5f);
  EXPECT_LT(rb->velocity().y, 5.f);
}

TEST(Rigidbody, MovedByHandKeepsItsVelocity) {
  Engine e;
  GameObject* o = Ball(e, "b", {0, 5, 0});
  auto* rb = o->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({1, 0, 0});
  e.Step(0.02);
  o->transform().SetPosition({0, 0, 7});
  e.Step(0.02);
  EXPECT_NEAR(o->transform().position().z, 7.f, 1e-5f);
  EXPECT_NEAR(o->transform().position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);

  rb->MovePosition({3, 3, 3});
  EXPECT_NEAR(o->transform().position().z, 7.f, 1e-5f) << "MovePosition waits for the step";
  e.Step(0.02);
  EXPECT_NEAR(o->transform().position().y, 3.f, 1e-4f);
}

TEST(Rigidbody, KinematicBodyPushesDynamicOnesAside) {
  Engine e;
  GameObject* pusher = physics_test::Box(e, "pusher", {-1, 0, 0}, {1, 1, 1});
  auto* prb = pusher->AddComponent<Rigidbody>();
  prb->isKinematic = true;
  GameObject* ball = Ball(e, "ball", {0.2f, 0, 0}, 0.2f);
  ball->GetComponent<Rigidbody>()->useGravity = false;
  for (int i = 0; i < 60; ++i) {
    prb->MovePosition({-1.f + 0.05f * static_cast<float>(i), 0, 0});
    e.Step(0.02);
  }
  EXPECT_GT(ball->transform().position().x, pusher->transform().position().x + 0.6f);
}
