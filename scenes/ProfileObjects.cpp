#include "scenes/ProfileObjects.h"

#include "engine/core/Engine.h"
#include "game/achievements/AchievementsAsset.h"
#include "game/match/catalog/FishData.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "scenes/world/FishModels.h"

namespace scenes {

ProfileObjects CreateProfileObjects(engine::Engine& engine) {
  ProfileObjects made{};
  made.profile = engine.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  made.profile->locationInfos = Location::LoadAll(engine);
  made.profile->countLocations = static_cast<int>(made.profile->locationInfos.size());
  made.profile->achievementsData = LoadAchievementsData(engine);
  made.fishData = engine.CreateGameObject("FishData")->AddComponent<FishData>();
  // The catalog lives for the run, so its models are made in whichever scene asks for them.
  made.fishData->fishModels = FishModels::Templates(engine);
  return made;
}

}  // namespace scenes
