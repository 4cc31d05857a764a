/*
 * Checks that a current pushes the rigid bodies beneath it in the hierarchy and leaves others
 * alone. The direction comes from a separate object's forward axis, while the bodies are gathered
 * from the flow object's children into objects_rig. Velocities after a timed run show the force.
 */
#include "game/effects/WaterFlow.h"

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

TEST(WaterFlow, PushesEveryBodyBelowItAlongTheCurrentsForward) {
  EffectsScene s;
  engine::GameObject* current = s.e.CreateGameObject("Current");
  current->transform().SetLocalEulerAngles({0.f, 90.f, 0.f});  // forward is +X
  engine::GameObject* flowObject = s.e.CreateGameObject("Floating");
  auto* flow = flowObject->AddComponent<WaterFlow>();
  flow->dirFlowTransform = current;
  std::vector<engine::Rigidbody*> bodies;
  float z = 0.f;
  for (const char* name : {"Pad", "Log"}) {
    engine::GameObject* o = s.e.CreateGameObject(name, flowObject);
    // The running z puts the bodies at 5 and 10, far apart for a radius of 0.1, so they do not
    // push each other.
    o->transform().localPosition = {0.f, 0.f, z += 5.f};
    o->AddComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* body = o->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    bodies.push_back(body);
  }
  // Not below the current: left alone.
  engine::GameObject* outside = s.e.CreateGameObject("Outside");
  outside->transform().localPosition = {0.f, 0.f, -5.f};
  outside->AddComponent<engine::SphereCollider>()->radius = 0.1f;
  auto* still = outside->AddComponent<engine::Rigidbody>();
  still->useGravity = false;

  s.Run(1.0);
  ASSERT_EQ(flow->objects_rig.size(), 2u);
  // One newton on a kilogram for a second.
  for (engine::Rigidbody* body : bodies) {
    EXPECT_NEAR(body->velocity().x, 1.f, 0.05f);
    EXPECT_NEAR(body->velocity().z, 0.f, 1e-3f);
  }
  EXPECT_NEAR(still->velocity().x, 0.f, 1e-5f);

  // A body that is gone drops out; the rest drift on.
  s.e.Destroy(bodies[0]->gameObject());
  s.Run(0.5);
  // The remaining body had about 1 after the first second and gains about 0.5 more. A bound of 1.3
  // can only be passed if the push went on after the other was destroyed.
  EXPECT_GT(bodies[1]->velocity().x, 1.3f);
}
