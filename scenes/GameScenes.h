#pragma once
// Registers every scene of the game with its builder, in build order.

namespace engine {
class Engine;
}

namespace scenes {

void RegisterGameScenes(engine::Engine& engine);

// The scene a run starts in.
inline constexpr const char* kFirstScene = "boot";

}  // namespace scenes
