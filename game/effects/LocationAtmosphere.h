#pragma once
// The air of a place: its fog, and the colour and bearing of the sun over it. It sits on the
// object that holds a location's terrain, so that showing the terrain brings its air along
// (the sky, the ambient light and the sun's strength come from the location's look record).

#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Light;
}  // namespace engine

class LocationAtmosphere : public engine::Component {
 public:
  void OnEnable() override;

  bool fog = true;
  engine::Color fogColor = engine::colors::white;
  float fogStart = 30;  // world units from the camera
  float fogEnd = 200;
  engine::Ref<engine::Light> sun;  // tinted and turned; left alone when empty
  engine::Color sunColor = engine::colors::white;
  glm::vec3 sunDirection{0.3f, -0.8f, 0.5f};  // the way the light travels
};
