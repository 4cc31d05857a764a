#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "PhysicsTestSupport.h"
#include "engine/physics/SpringJoint.h"

using engine::Engine;
using engine::GameObject;
using engine::Rigidbody;
using engine::SpringJoint;
using physics_test::Ball;
using physics_test::Ground;
using physics_test::StepSeconds;

namespace {

struct Floating {
  Engine e;
  GameObject* ball;
  Rigidbody* rb;
  SpringJoint* joint;

  explicit Floating(glm::vec3 at, float mass = 1.f) {
    ball = Ball(e, "ball", at);
    rb = ball->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->mass = mass;
    joint = ball->AddComponent<SpringJoint>();
    joint->autoConfigureConnectedAnchor = false;
  }
  float Distance() const {
    return glm::length(joint->AnchorWorld() - joint->ConnectedAnchorWorld());
  }
};

}  // namespace

TEST(SpringJoint, PullsABodyBackToItsAnchorWithoutBlowingUp) {
  struct Case {
    float spring, damper, drag, mass;
    const char* what;
  } cases[] = {
      {13.f, 0.f, 4.f, 3.f, "a reeled-in bobber"},
      {10.f, 0.2f, 0.f, 1.f, "soft and nearly undamped"},
      {1e5f, 0.f, 0.f, 0.1f, "far too stiff for an explicit force"},
      {50.f, 1e4f, 0.f, 1.f, "far too much damper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Floating f({5, 0, 0}, c.mass);
    f.joint->spring = c.spring;
    f.joint->damper = c.damper;
    f.rb->drag = c.drag;
    float worst = 0;
    for (int i = 0; i < 150; ++i) {
      f.e.Step(0.02);
      ASSERT_TRUE(std::isfinite(f.Distance()));
      worst = std::max(worst, f.Distance());
    }
    EXPECT_LE(worst, 5.01f) << "never flung beyond where it started";
    if (c.drag > 0) {
      EXPECT_LT(f.Distance(), 0.3f) << "settled at the anchor";
    } else if (c.damper < 100) {
      EXPECT_LT(f.Distance(), 5.f);
    }
  }
}

TEST(SpringJoint, ReelsTheBobberToTheRodTipOfAKinematicBody) {
  // The end of a cast: spring 13 from the bobber on the water to the rod tip, drag 4, mass 3.
  Engine e;
  Ground(e, 0.f);
  GameObject* tip = e.CreateGameObject("LineAnchor");
  tip->transform().SetPosition({0, 2, 0});
  tip->AddComponent<Rigidbody>()->isKinematic = true;
  GameObject* bobber = Ball(e, "bobber", {0, 0.1f, 10}, 0.05f);
  auto* rb = bobber->GetComponent<Rigidbody>();
  rb->mass = 3;
  rb->drag = 4;
  auto* joint = bobber->AddComponent<SpringJoint>();
  joint->spring = 13;
  joint->anchor = {0, 0, 0.002f};
  joint->autoConfigureConnectedAnchor = false;
  joint->connectedAnchor = {0, 0, 0};
  joint->connectedBody = tip->GetComponent<Rigidbody>();
  StepSeconds(e, 3.0);
  const glm::vec3 p = bobber->transform().position();
  EXPECT_LT(glm::length(glm::vec2(p.x, p.z)), 0.5f) << "back under the tip";
  EXPECT_GE(p.y, 0.f) << "hanging on the spring, no lower than the water";

  // The tip moves; the bobber follows.
  tip->transform().SetPosition({4, 2, 0});
  StepSeconds(e, 3.0);
  EXPECT_NEAR(bobber->transform().position().x, 4.f, 0.5f);
}

TEST(SpringJoint, AutoConfiguredAnchorStartsAtRestAndBandsAreFree) {
  {
    Floating f({5, 0, 0});
    f.joint->autoConfigureConnectedAnchor = true;
    StepSeconds(f.e, 1.0);
    EXPECT_NEAR(f.ball->transform().position().x, 5.f, 1e-4f);
    EXPECT_NEAR(f.joint->connectedAnchor.x, 5.f, 1e-4f) << "the world point it was created at";
  }
  {
    Floating f({2, 0, 0});
    f.joint->minDistance = 1;
    f.joint->maxDistance = 3;
    StepSeconds(f.e, 1.0);
    EXPECT_NEAR(f.ball->transform().position().x, 2.f, 1e-4f) << "inside the band: no force";
    f.ball->transform().SetPosition({6, 0, 0});
    f.rb->drag = 3;
    StepSeconds(f.e, 5.0);
    EXPECT_LE(f.Distance(), 3.01f) << "pulled back into the band";
    EXPECT_GE(f.Distance(), 0.99f);
    EXPECT_NEAR(f.rb->velocity().x, 0.f, 0.05f);
  }
}

TEST(SpringJoint, OutlivesItsConnectedBodyAndStopsWhenRemoved) {
  Floating f({5, 0, 0});
  GameObject* post = f.e.CreateGameObject("post");
  post->transform().SetPosition({3, 0, 0});
  post->AddComponent<Rigidbody>()->isKinematic = true;
  f.joint->connectedBody = post->GetComponent<Rigidbody>();
  f.joint->damper = 2;
  f.e.Destroy(post);
  StepSeconds(f.e, 4.0);
  EXPECT_NEAR(f.ball->transform().position().x, 3.f, 0.2f) << "still pulled to where the post was";

  f.e.Destroy(f.joint);
  f.rb->SetVelocity({1, 0, 0});
  StepSeconds(f.e, 1.0);
  EXPECT_NEAR(f.rb->velocity().x, 1.f, 1e-4f) << "no spring any more";
}
