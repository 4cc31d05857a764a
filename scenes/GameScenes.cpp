#include "scenes/GameScenes.h"

#include "engine/core/Engine.h"
#include "scenes/BootScene.h"
#include "scenes/GameScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MenuScene.h"
#include "scenes/PublisherObjects.h"

namespace scenes {

void RegisterGameScenes(engine::Engine& engine) {
  RegisterPublisherTemplates();
  auto& sm = engine.scenes();
  sm.Register("boot", 0, BuildBootScene);
  sm.Register("Menu", 1, BuildMenuScene);
  sm.Register("loading", 2, BuildLoadingScene);
  sm.Register("game", 3, BuildGameScene);
}

}  // namespace scenes
