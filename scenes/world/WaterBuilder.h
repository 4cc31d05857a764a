#pragma once
// The water of a location: the surface the angler casts onto. Open water is a warped grid at
// y = 0 (fine where the bobber lands, coarse far out) that a WaterSurface keeps moving; frozen
// water is a still sheet of ice, mottled, with cracks and a couple of fishing holes. The
// object is what the rig aims at and the bobber lands on: named "Water", tagged and layered
// "Water", with a plane collider at the surface.

#include <cstdint>
#include <memory>

#include "engine/render/Mesh.h"
#include "scenes/world/LocationLook.h"

namespace engine {
class Engine;
class GameObject;
class Material;
}  // namespace engine

namespace scenes {

class WaterBuilder {
 public:
  static constexpr const char* kName = "Water";
  static constexpr const char* kTag = "Water";
  static constexpr float kSeaRadius = 620.f;  // metres of open sea round the boat

  // Makes the water object under parent, drawn with `material` (SurfaceMaterial's kind).
  static engine::GameObject* Build(engine::Engine& engine, const LocationLook& look,
                                   std::uint32_t seed, engine::GameObject* parent,
                                   std::shared_ptr<engine::Material> material);

  // How the location's water takes the light: a blended, glossy surface, or opaque ice.
  static std::shared_ptr<engine::Material> SurfaceMaterial(const LocationLook& look);

  // The flat surface mesh (before any waves), coloured with the location's water.
  static std::shared_ptr<engine::Mesh> SurfaceMesh(const LocationLook& look, std::uint32_t seed);
};

}  // namespace scenes
