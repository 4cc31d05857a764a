#pragma once
// A model for each of the twenty species of the fish catalog, made from a few shapes: a body
// swept along its length with the species' depth and girth, tail, dorsal, belly and side fins,
// eyes, and what marks the species out (the catfish's barbels, the garfish's beak, the
// sturgeon's bony plates, the anglerfish's lure ...), painted with its colours and markings.
//
// A model lies along +Z, head forward, back up, centred on its body. Its size follows the
// weight: the body holds as much water as the fish weighs, so a heavier species never shows
// smaller than a lighter one, whatever its shape. (The catalog's lengths cannot be used for
// that: several light species are listed longer than heavier ones, and a few, a Ruffe of
// 1.3 kg at 8 cm among them, no fish could have.)

#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "game/match/catalog/Fish.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

class FishModels {
 public:
  static constexpr int kSpeciesCount = 20;
  static constexpr float kFallbackWeight = 2.f;  // kg, when no catalog says

  // The model's mesh for `species` (catalog id) at `weightKg`; null for an unknown species.
  static std::shared_ptr<engine::Mesh> BuildMesh(int species, float weightKg);
  // The weight a species' model is made for: its catalog minimum weight (what a landed fish
  // weighs before the tackle bonus), or kFallbackWeight when the engine has no live catalog.
  static float ModelWeight(engine::Engine& engine, int species);
  // A species' colours and body depth (of its length), for pictures of it drawn flat.
  struct Colours {
    engine::Color back, side, belly, fin;
    float depth = 0.3f;
  };
  // An unknown species gets a plain grey fish.
  static Colours ColoursOf(int species);
  // One template per species, for the catalog's model slots (FishData::fishModels).
  static std::vector<FishModelTemplate> Templates(engine::Engine& engine);
};

// The model of `species` under parent (a new object each call), or null with a warning for an
// id outside the catalog.
engine::GameObject* MakeFishModel(engine::Engine& engine, int species, engine::GameObject* parent);

}  // namespace scenes
