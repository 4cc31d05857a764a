#pragma once
// A body the physics world moves: gravity, forces, contacts and joints. Its shape is the union
// of the enabled non-trigger colliders on the same object (planes excepted); without one it
// still falls but touches nothing. A kinematic body is moved only through its transform (or
// MovePosition) and pushes dynamic bodies out of its way.
//
// The public fields are read by the world at every physics step, so they may be changed at any
// time, as an editor would set them.

#include <optional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

enum class ForceMode {
  Force,           // newtons, applied over the next step
  Acceleration,    // m/s², applied over the next step, whatever the mass
  Impulse,         // N·s, changes the velocity at once
  VelocityChange,  // m/s, changes the velocity at once, whatever the mass
};

enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 1 << 1,
  FreezePositionY = 1 << 2,
  FreezePositionZ = 1 << 3,
  FreezeRotationX = 1 << 4,
  FreezeRotationY = 1 << 5,
  FreezeRotationZ = 1 << 6,
  FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
  FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
  FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

class Rigidbody : public Component {
 public:
  float mass = 1.f;           // kg; values near zero are raised to a small minimum
  float drag = 0.f;           // per second; velocity shrinks by 1 / (1 + drag·dt) each step
  float angularDrag = 0.05f;  // the same for the spin
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;

  // World-space velocity. Setting it on a kinematic body has no effect: its velocity is the
  // motion of its transform.
  glm::vec3 velocity() const { return velocity_; }
  void SetVelocity(const glm::vec3& v) { velocity_ = v; }
  glm::vec3 angularVelocity() const { return angularVelocity_; }  // radians per second
  void SetAngularVelocity(const glm::vec3& w) { angularVelocity_ = w; }

  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  // Moves the body at the next physics step; a kinematic body sweeps there and pushes what it
  // meets, a dynamic one is placed there.
  void MovePosition(const glm::vec3& position) { movePosition_ = position; }
  void MoveRotation(const glm::quat& rotation) { moveRotation_ = rotation; }

  glm::vec3 position() const;
  glm::quat rotation() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  // The body's state lives here, not in the world, so that it survives the body being rebuilt
  // (shape changed, object deactivated and back) and can be set before the world has it.
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
  glm::vec3 force_{0.f};         // N, until the next step
  glm::vec3 acceleration_{0.f};  // m/s², until the next step
  glm::vec3 torque_{0.f};        // N·m, until the next step
  glm::vec3 angularAcceleration_{0.f};
  glm::vec3 torqueImpulse_{0.f};
  std::optional<glm::vec3> movePosition_;
  std::optional<glm::quat> moveRotation_;
};

}  // namespace engine
