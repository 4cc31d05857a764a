#pragma once
// The living touches of a fishing location, laid over its place once it is built:
//
//   scenes::Dressing::DressPlace(place, current);
//
// - "Floating" (open water only): lily pads, leaves, twigs, seaweed or gulls resting on the
//   water, pushed along by the current (the forward of `current`, the same drift the bobber
//   follows);
// - "MooredBoat" rocking by the bank of a lake or forest, and a gentle rock for the boat the
//   angler fishes from at sea;
// - "Animals" grazing on the banks (horses at the lake, deer in the forest, elk in winter;
//   gulls on the water at sea), a random few of them each visit;
// - the islands shown at random and turned to a random heading.
// And, once for the whole scene (ScaleAimMarker), the aim marker growing a little with its
// distance, so a far cast is still seen.
// Placement comes from the place's seed; which animals and islands show comes from the game's
// random sequence, so that a visit differs from the last and --seed still replays a run.

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

struct Place;

class Dressing {
 public:
  static void DressPlace(const Place& place, engine::GameObject* current);
  static void ScaleAimMarker(engine::Engine& engine);
};

}  // namespace scenes
