#include "engine/physics/PlaneCollider.h"

namespace engine {

Collider::Shape PlaneCollider::shape() const {
  Shape s;
  s.kind = Shape::Kind::Plane;
  return s;
}

}  // namespace engine
