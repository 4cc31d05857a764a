#include "scenes/GameScene.h"

#include "engine/core/Engine.h"
#include "scenes/ProfileObjects.h"

namespace scenes {

void BuildGameScene(engine::Scene&) { CreateProfileObjects(engine::Engine::Current()); }

}  // namespace scenes
