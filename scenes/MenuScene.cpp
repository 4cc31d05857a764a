#include "scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "scenes/ProfileObjects.h"

namespace scenes {

void BuildMenuScene(engine::Scene&) { CreateProfileObjects(engine::Engine::Current()); }

}  // namespace scenes
