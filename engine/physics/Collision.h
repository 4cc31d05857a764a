#pragma once
// What OnCollisionEnter receives: the other side of a new contact, seen from the receiver.

#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  Ref<Collider> collider;           // the other collider
  Ref<GameObject> gameObject;       // its object
  Ref<Rigidbody> rigidbody;         // its body; empty for a static collider
  Ref<Collider> thisCollider;       // the receiver's own collider in this contact
  glm::vec3 point{0.f};             // world-space contact point
  glm::vec3 normal{0.f};            // unit, pointing from the other collider towards the receiver
  glm::vec3 relativeVelocity{0.f};  // other's velocity minus the receiver's, just before the hit
};

}  // namespace engine
