#pragma once
// The menu scene "Menu": the hub of the game, and where the player profile is first made.

namespace engine {
class Scene;
}

namespace scenes {

void BuildMenuScene(engine::Scene& scene);

}  // namespace scenes
