#pragma once
// Shared pieces of the physics tests: a component that records what the world tells its
// object, and builders for the usual bodies.

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

class Recorder : public engine::Component {
 public:
  std::vector<std::string> enters, exits;  // names of the other colliders' objects
  std::vector<engine::Collision> collisions;
  std::vector<glm::vec3> positionsAtCollision;  // own position when each contact began

  void OnTriggerEnter(engine::Collider& other) override {
    enters.push_back(other.gameObject()->name());
  }
  void OnTriggerExit(engine::Collider& other) override {
    exits.push_back(other.gameObject()->name());
  }
  void OnCollisionEnter(engine::Collision& c) override {
    collisions.push_back(c);
    positionsAtCollision.push_back(transform().position());
  }
};

inline engine::GameObject* Ball(engine::Engine& e, const std::string& name, glm::vec3 at,
                                float radius = 0.1f) {
  engine::GameObject* o = e.CreateGameObject(name);
  o->transform().SetPosition(at);
  o->AddComponent<engine::SphereCollider>()->radius = radius;
  o->AddComponent<engine::Rigidbody>();
  return o;
}

inline engine::GameObject* Ground(engine::Engine& e, float height = 0.f,
                                  const std::string& name = "Water") {
  engine::GameObject* o = e.CreateGameObject(name);
  o->tag = name;
  o->layer = engine::PhysicsWorld::kWaterLayer;
  o->transform().SetPosition({0.f, height, 0.f});
  o->AddComponent<engine::PlaneCollider>();
  return o;
}

inline engine::GameObject* Box(engine::Engine& e, const std::string& name, glm::vec3 at,
                               glm::vec3 size, bool trigger = false) {
  engine::GameObject* o = e.CreateGameObject(name);
  o->transform().SetPosition(at);
  auto* box = o->AddComponent<engine::BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
  return o;
}

inline void StepSeconds(engine::Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60.0 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

}  // namespace physics_test
