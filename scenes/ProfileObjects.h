#pragma once
// The run-long objects that every scene brings along: the player profile and the fish
// catalog. Whichever scene loads first keeps its copies; the copies of later scenes remove
// themselves, so a run started in any scene has exactly one of each.

namespace engine {
class Engine;
}

class FishData;
class PlayerData;

namespace scenes {

struct ProfileObjects {
  PlayerData* profile;
  FishData* fishData;
};

// Creates both objects in the scene being built, with their data assets read from the
// engine's resources ("locations", "achievements").
ProfileObjects CreateProfileObjects(engine::Engine& engine);

}  // namespace scenes
