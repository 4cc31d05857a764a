#pragma once
// A directional light (the sun): it shines along its object's forward.

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Light : public Component {
 public:
  // Unit vector the light travels along.
  glm::vec3 direction() const;

  Color color{1.f, 0.96f, 0.88f, 1.f};  // warm daylight
  float intensity = 1;
  bool shadows = false;
};

}  // namespace engine
