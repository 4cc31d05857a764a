#pragma once
// Base of the physics shapes. Trigger colliders report entries instead of colliding.

#include "engine/scene/Component.h"

namespace engine {

class Collider : public Component {
 public:
  bool isTrigger = false;
};

}  // namespace engine
