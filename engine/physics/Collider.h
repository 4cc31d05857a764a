#pragma once
// Base of the physics shapes. A collider on an object without a Rigidbody is static: it only
// moves when its transform is moved, and then it is carried along (a moving trigger still
// reports). Trigger colliders report entries and exits instead of colliding.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

class Collider : public Component {
 public:
  // What the world builds for this collider, in the object's local space before scaling.
  struct Shape {
    enum class Kind { None, Sphere, Box, Plane };
    Kind kind = Kind::None;
    glm::vec3 center{0.f};
    glm::vec3 size{0.f};  // full box extents
    float radius = 0.f;
    bool operator==(const Shape&) const = default;
  };

  bool isTrigger = false;  // reports OnTriggerEnter/Exit and lets bodies pass through

  // The Rigidbody on the same object, if one is enabled; colliders on other objects (children
  // included) are not part of it.
  Rigidbody* attachedRigidbody() const;

  virtual Shape shape() const { return {}; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
