#include "engine/physics/Rigidbody.h"

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: force_ += force; break;
    case ForceMode::Acceleration: acceleration_ += force; break;
    case ForceMode::Impulse: velocity_ += force / PhysicsWorld::EffectiveMass(mass); break;
    case ForceMode::VelocityChange: velocity_ += force; break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  switch (mode) {
    case ForceMode::Force: torque_ += torque; break;
    case ForceMode::Acceleration: angularAcceleration_ += torque; break;
    // The inertia is known only to the world, which applies this at the next step.
    case ForceMode::Impulse: torqueImpulse_ += torque; break;
    case ForceMode::VelocityChange: angularVelocity_ += torque; break;
  }
}

glm::vec3 Rigidbody::position() const { return transform().position(); }
glm::quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::OnEnable() { engine().System<PhysicsWorld>().Invalidate(*gameObject()); }

void Rigidbody::OnDisable() {
  if (PhysicsWorld* world = engine().FindSystem<PhysicsWorld>()) world->Invalidate(*gameObject());
}

void Rigidbody::OnDestroy() {
  if (PhysicsWorld* world = engine().FindSystem<PhysicsWorld>()) world->ReleaseConnectedBody(*this);
}

}  // namespace engine
