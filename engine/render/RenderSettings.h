#pragma once
// The look of the world around the objects: sky gradient, ambient light and fog. One per
// engine, reached as engine.System<RenderSettings>(); a scene builder sets what its location
// needs (values stay from one scene to the next unless the next sets its own).

#include <memory>

#include "engine/core/Color.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;
class Material;

class RenderSettings : public EngineSystem {
 public:
  explicit RenderSettings(Engine&) {}

  // Back to the defaults below, for a scene that wants a clean start.
  void Reset();

  // The sky material (a Skybox: its colour at the zenith, its horizon colour below); while it
  // is set it is the sky, and the two colours below only stand in for a scene without one.
  std::shared_ptr<Material> skybox;
  Color skyTopColor{0.25f, 0.48f, 0.85f, 1};      // zenith
  Color skyHorizonColor{0.75f, 0.86f, 0.95f, 1};  // horizon, and the sky below it
  Color ambientColor{0.45f, 0.5f, 0.58f, 1};      // light from everywhere, added to the sun's
  bool fog = false;
  Color fogColor{0.75f, 0.86f, 0.95f, 1};
  float fogStart = 30;  // world units from the camera where fog begins
  float fogEnd = 200;   // where it hides everything

 private:
  RenderSettings() = default;
};

}  // namespace engine
