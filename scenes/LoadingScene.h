#pragma once
// The loading scene "loading": a localized loading text and a progress bar while the scene
// the profile names loads in the background.

namespace engine {
class Scene;
}

namespace scenes {

void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
