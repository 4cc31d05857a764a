/*
 * Feeds this kind from the profile's level event, with no condition of its own added.
 */
#include "game/achievements/BabyNowAdultAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/profile/PlayerData.h"

AchievementEmitter BabyNowAdultAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Profile(engine, &PlayerData::OnAddLevel);
}
