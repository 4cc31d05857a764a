#include "scenes/ProfileObjects.h"

#include "engine/core/Engine.h"
#include "game/achievements/AchievementsData.h"
#include "game/match/FishData.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"

namespace scenes {

ProfileObjects CreateProfileObjects(engine::Engine& engine) {
  ProfileObjects made{};
  made.profile = engine.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  made.profile->locationInfos = Location::LoadAll(engine);
  made.profile->countLocations = static_cast<int>(made.profile->locationInfos.size());
  made.profile->achievementsData = AchievementsData::Load(engine);
  made.fishData = engine.CreateGameObject("FishData")->AddComponent<FishData>();
  return made;
}

}  // namespace scenes
