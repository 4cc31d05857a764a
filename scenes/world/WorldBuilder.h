#pragma once
// The whole world of a fishing location, put into a scene in one call by the game scene's
// builder:
//
//   scenes::World world = scenes::WorldBuilder::Build(scene, locationId, seed);
//
// It makes a root "World" holding the terrain ("Terrain"), the water ("Water": tag and layer
// "Water", a plane collider at y = 0), the props ("Props": trees, rocks, reeds, islands, the
// boat), the sun ("Sun", a directional light) and the two weather effects "Rain" and "Snow"
// (both off: the weather component turns one up when an episode comes), and sets the
// engine's render settings (sky, ambient, fog) to the location's look. The same seed always
// makes the same world. The angler belongs on `world.anglerPosition`, looking along +Z.

#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/profile/LocationInfo.h"
#include "scenes/world/LocationLook.h"

namespace engine {
class Light;
class PrecipitationEffect;
class Scene;
}  // namespace engine

namespace scenes {

struct World {
  LocationLook look;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> terrain;
  engine::Ref<engine::GameObject> water;
  engine::Ref<engine::GameObject> props;
  engine::Ref<engine::GameObject> boat;  // empty but at sea
  engine::Ref<engine::Light> sun;
  engine::Ref<engine::PrecipitationEffect> rain;
  engine::Ref<engine::PrecipitationEffect> snow;
  // Where the angler's feet go: on the bank, or on the boat's floor boards.
  glm::vec3 anglerPosition{0.f};
  // The look as the location switcher applies it.
  LocationInfo info;
};

class WorldBuilder {
 public:
  // Builds location `locationId` (0 lake, 1 winter, 2 forest, 3 boat) into the scene being
  // built; an unknown id builds the lake, with a warning.
  static World Build(engine::Scene& scene, int locationId, std::uint32_t seed);

  // Sets the engine's render settings to a look (the builder does this for its location).
  static void ApplyRenderSettings(engine::Engine& engine, const LocationLook& look);
};

}  // namespace scenes
