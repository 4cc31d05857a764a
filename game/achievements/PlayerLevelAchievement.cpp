/*
 * Listens to the profile's level event and checks the level reached each time.
 */
#include "game/achievements/PlayerLevelAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/profile/PlayerData.h"

AchievementEmitter PlayerLevelAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Profile(engine, &PlayerData::OnAddLevel);
}

bool PlayerLevelAchievement::Counts() const {
  const PlayerData* profile = achievement_emitters::LiveProfile();
  // With targetLevel 5, level 4 doesn't count, while 5 and above do.
  return profile && profile->playerLevel >= targetLevel;
}
