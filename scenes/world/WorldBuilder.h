#pragma once
// The world of the fishing locations, put into a scene by the game scene's builder:
//
//   scenes::World world = scenes::WorldBuilder::Build(scene, seed, anglerAt);
//   ...
//   scenes::WorldBuilder::BuildPlacesOnDemand(world, current);
//   world.switcher->ActivateTerrain(locationId);
//
// Build makes a root "World" holding the sun ("Sun", a directional light), the two weather
// effects "Rain" and "Snow" over `anglerAt` (both off: the weather component turns one up
// when an episode comes) and the location switcher (`Switcher`) with every location's look
// record: its sky, ambient light, ground and water materials and sun strength. The places
// themselves (the terrain the record shows: ground, water, props, dressing and air) are
// heavy, so each is built the first time the switcher shows it, under "World" as "Lake",
// "Winter", "Forest" or "Boat". A place holds "Terrain", "Water" (tag and layer "Water", a
// plane collider at y = 0), "Props" (trees, rocks, reeds, islands, the boat) and "Dressing".
// The same seed always makes the same world. The angler belongs on `AnglerPosition`, looking
// along +Z.

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/profile/LocationInfo.h"
#include "scenes/world/LocationLook.h"

class Switcher;

namespace engine {
class Light;
class PrecipitationEffect;
class Scene;
}  // namespace engine

namespace scenes {

// One location's own scenery, all under `root`: the terrain object of its look record.
struct Place {
  LocationLook look;
  std::uint32_t seed = 0;
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::GameObject> terrain;
  engine::Ref<engine::GameObject> water;
  engine::Ref<engine::GameObject> props;
  engine::Ref<engine::GameObject> boat;  // empty but at sea
};

struct World {
  engine::Ref<engine::GameObject> root;
  engine::Ref<engine::Light> sun;
  engine::Ref<engine::PrecipitationEffect> rain;
  engine::Ref<engine::PrecipitationEffect> snow;
  engine::Ref<Switcher> switcher;
  std::uint32_t seed = 0;
};

class WorldBuilder {
 public:
  static World Build(engine::Scene& scene, std::uint32_t seed, const glm::vec3& anglerAt);

  // The look record of a location (its terrainGO stays empty: the place is built apart).
  static LocationInfo LookRecord(const LocationLook& look);
  // Where the angler's feet go at a location: on the bank, or on the boat's floor boards.
  static glm::vec3 AnglerPosition(int locationId, std::uint32_t worldSeed);
  // Each location's own variation of the world's seed.
  static std::uint32_t PlaceSeed(std::uint32_t worldSeed, int locationId);

  // Builds a location's place under the world's root, hidden, fills in its record's
  // terrainGO and hands its ground and water to the switcher; the dressing is laid over it
  // separately (`Dressing::DressPlace`). Unknown ids build nothing.
  static Place BuildPlace(const World& world, int locationId);

  // Has the switcher build each place, dressed with `current`'s drift, the first time it
  // is shown.
  static void BuildPlacesOnDemand(const World& world, engine::GameObject* current);
};

}  // namespace scenes
