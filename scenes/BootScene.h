#pragma once
// The boot scene (build index 0): the publisher's boot canvas over the game's title, whose
// start button loads the menu; every run-long object of the game is made here first.

namespace engine {
class Scene;
}

namespace scenes {

void BuildBootScene(engine::Scene& scene);

}  // namespace scenes
