#include "scenes/GameScenes.h"

#include "engine/core/Engine.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
  auto& sm = engine.scenes();
  sm.Register("Menu", 1, [](engine::Scene&) {});
}

}  // namespace scenes
