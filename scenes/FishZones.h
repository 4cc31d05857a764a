#pragma once
// The fish zones of each location, read from the data asset "fishzones": trigger boxes lying
// on the water, each holding some species. Boxes are given in metres in the angler's frame
// (the angler at the origin looking along +Z, the water surface at y = 0): x across, z out
// from the bank. They reach just above the surface and well below it, so the thrown bobber
// enters a box where it comes down, not while it flies over.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "game/match/catalog/FishData.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

class FishZone;

namespace scenes {

class FishZones {
 public:
  struct Zone {
    std::string name;
    float xMin = 0, xMax = 0;  // across, metres
    float zMin = 0, zMax = 0;  // out from the angler, metres
    std::vector<int> species;  // catalog ids, in the asset's order
    FishData::FishFlag flags = FishData::FishFlag::None;
  };

  static constexpr float kTop = 0.3f;     // above the water: only a landing bobber reaches in
  static constexpr float kBottom = -3.f;  // below it: a sinking bobber stays inside

  // The zones of a location; an absent or broken asset, an unknown location or an unknown
  // species is logged as an error and gives what could be read (possibly nothing).
  static std::vector<Zone> Load(engine::Engine& engine, int locationId,
                                std::string_view resource = "fishzones");
  // Trigger objects for the zones, under parent, in the frame of an angler standing at
  // `angler` (only its place across the water counts; the boxes lie on the surface, y = 0).
  static std::vector<FishZone*> Build(engine::Engine& engine, const std::vector<Zone>& zones,
                                      engine::GameObject* parent,
                                      glm::vec3 angler = glm::vec3(0.f));

  // The catalog id of a species name (the catalog's own spelling), or -1.
  static int SpeciesId(std::string_view name);
  // The zone flag that adds species id (flags run one bit above the species they add).
  static FishData::FishFlag FlagOf(int speciesId);
  // The catalog's species names by id, as the asset spells them.
  static const std::vector<std::string>& SpeciesNames();
};

}  // namespace scenes
