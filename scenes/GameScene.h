#pragma once
// The fishing scene "game". It carries its own profile so that a run started here directly
// (tests, a development shortcut) has one; coming from the menu, that copy removes itself.

namespace engine {
class Scene;
}

namespace scenes {

void BuildGameScene(engine::Scene& scene);

}  // namespace scenes
