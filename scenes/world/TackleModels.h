#pragma once
// The angler's tackle as the match mounts it: one rod model per rod of the catalog (longer and
// finer with its level), one float per bobber of the catalog, and the aim marker ring that
// lies on the water where the cast will land.
//
// A rod lies along its local +Z, held at the origin (the reel seat), the reel hanging below;
// its tip carries the child "LineAnchor" where the line starts. Mount it under a rod place
// turned to hold it up and forward. A bobber is centred on its float, antenna up (+Y), so the
// float half sinks when the object rests at the water line.

#include <memory>

#include "engine/render/Mesh.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

class TackleModels {
 public:
  static constexpr const char* kLineAnchor = "LineAnchor";
  static constexpr int kRodCount = 12;
  static constexpr int kBobberCount = 3;

  // Metres from the reel seat to the tip. Ids outside the catalog take the nearest rod's look.
  static float RodLength(int rodId);

  static std::shared_ptr<engine::Mesh> RodMesh(int rodId);
  static std::shared_ptr<engine::Mesh> BobberMesh(int bobberId);
  static std::shared_ptr<engine::Mesh> AimMarkerMesh();

  // "Rod_<id>" with its "LineAnchor" child at the tip; the anchor carries a kinematic body for
  // the reel-in spring to pull towards.
  static engine::GameObject* MakeRod(engine::Engine& engine, int rodId,
                                     engine::GameObject* parent = nullptr);
  // "Bobber_<id>"; the rig adds its body, collider and tag.
  static engine::GameObject* MakeBobber(engine::Engine& engine, int bobberId,
                                        engine::GameObject* parent = nullptr);
  // Gives an existing bobber object (the match's, with its body and effects) this float's look.
  static void DressBobber(engine::GameObject& bobber, int bobberId);
  // "AimMarker": a ring a hand's breadth above y = 0, so that waves do not cover it.
  static engine::GameObject* MakeAimMarker(engine::Engine& engine,
                                           engine::GameObject* parent = nullptr);
};

}  // namespace scenes
