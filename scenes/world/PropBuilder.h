#pragma once
// What stands and lies about a location: trees by kind, boulders, reed beds along the shore,
// islands (small ones in a lake, distant ones at sea) and the boat the angler fishes from at
// sea. Props of one kind are merged into one mesh, so the whole dressing costs a handful of
// draws; everything is placed from the seed, clear of the angler and of the casting lane.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/render/Mesh.h"
#include "scenes/world/LocationLook.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

class TerrainBuilder;

class PropBuilder {
 public:
  // Makes "Props" under parent with its children "Trees", "Rocks", "Reeds", "Islands" (one
  // "Island" object each) and, at sea, "Boat"; empty kinds are left out.
  static engine::GameObject* Build(engine::Engine& engine, const TerrainBuilder& terrain,
                                   std::uint32_t seed, engine::GameObject* parent);

  // One tree of `kind` standing at `base`, `height` metres tall, added to `into`. Mixed
  // woods choose pine or broadleaf from rng.
  static void AddTree(engine::Mesh& into, TreeKind kind, const glm::vec3& base, float height,
                      engine::Random& rng, const LocationLook& look);
  // A boulder about `size` metres across, half sunk into the ground at `base`.
  static void AddRock(engine::Mesh& into, const glm::vec3& base, float size, engine::Random& rng,
                      const LocationLook& look);
  // A clump of reeds (dry stalks in winter) around `base`.
  static void AddReeds(engine::Mesh& into, const glm::vec3& base, engine::Random& rng,
                       const LocationLook& look);
  // An island `radius` metres across its waterline and `height` tall, centred on the origin,
  // reaching down to `bedDepth` below the water; trees included.
  static std::shared_ptr<engine::Mesh> Island(float radius, float height, float bedDepth,
                                              engine::Random& rng, const LocationLook& look);
  // A rowing boat, bow along +Z, the floor boards where the angler stands at the origin,
  // floating at y = 0.
  static std::shared_ptr<engine::Mesh> Boat();

  // Where the boat's outer skin meets the still water, as (x, z) points round the hull.
  static std::vector<glm::vec2> BoatWaterline();

  static constexpr float kBoatFloor = -0.08f;  // height of the boat's floor boards
};

}  // namespace scenes
