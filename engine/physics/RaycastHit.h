#pragma once
// One hit of a ray cast. It holds weak handles, so a hit kept across frames reads as empty once
// the collider it hit is destroyed.

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/scene/Ref.h"

namespace engine {

class Rigidbody;

enum class QueryTriggerInteraction { Ignore, Collide };

struct RaycastHit {
  glm::vec3 point{0.f};
  glm::vec3 normal{0.f};  // unit, facing the ray's origin
  float distance = 0.f;   // from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // empty for a static collider

  GameObject* gameObject() const { return collider ? collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
};

}  // namespace engine
