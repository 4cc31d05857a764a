#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;    // scaled by the largest axis of the object's scale
  glm::vec3 center{0.f};  // in the object's local space

  Shape shape() const override;
};

}  // namespace engine
