#pragma once
// An infinite plane through the object's position, facing the object's up. Everything below
// it counts as inside, so a fast body cannot tunnel through the water. A plane never takes part
// in a body's dynamics: on an object with a Rigidbody it simply follows the transform.

#include "engine/physics/Collider.h"

namespace engine {

class PlaneCollider : public Collider {
 public:
  Shape shape() const override;
};

}  // namespace engine
