#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.f};    // full extents, scaled by the object's scale
  glm::vec3 center{0.f};  // in the object's local space

  Shape shape() const override;
};

}  // namespace engine
