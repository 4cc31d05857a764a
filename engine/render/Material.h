#pragma once
// How a surface is shaded. Renderers hold materials through std::shared_ptr: a colour change
// on a shared material shows on every renderer using it (the tension zone, a rod's parts);
// a renderer that should differ gets its own copy or another material.

#include <memory>
#include <string>

#include "engine/core/Color.h"

namespace engine {

class Material {
 public:
  // Shader kinds the front end knows.
  static constexpr const char* kStandard = "Standard";        // lit by the lights and ambient
  static constexpr const char* kUnlit = "Unlit";              // colour as is
  static constexpr const char* kTransparent = "Transparent";  // lit, blended by colour alpha
  static constexpr const char* kWater = "Water";              // animated, blended surface
  static constexpr const char* kParticle = "Particle";        // unlit, blended sprites
  static constexpr const char* kSkybox = "Skybox";            // the sky: zenith to horizon

  static std::shared_ptr<Material> Create(std::string shader = kStandard,
                                          const Color& color = colors::white);

  Material() = default;
  Material(std::string shaderName, const Color& colour)
      : shader(std::move(shaderName)), color(colour) {}

  // A copy that can change without touching this one.
  std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }
  bool IsTransparent() const {
    return shader == kTransparent || shader == kWater || shader == kParticle || color.a < 1.f;
  }

  std::string name;
  std::string shader = kStandard;      // one of the kinds above
  Color color = colors::white;         // multiplies the vertex colours
  std::string texture;                 // resource name; empty for none
  float smoothness = 0.2f;             // 0 matte .. 1 glossy highlight
  Color horizonColor = colors::white;  // a sky's colour at and below the horizon (color: zenith)
};

}  // namespace engine
