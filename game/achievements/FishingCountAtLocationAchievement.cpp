/*
 * Takes the match's start event and filters it by the location selected in the profile.
 */
#include "game/achievements/FishingCountAtLocationAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/match/controller/GameController.h"
#include "game/profile/PlayerData.h"

AchievementEmitter FishingCountAtLocationAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Match(engine, &GameController::OnStartGame);
}

// The start event carries no location, so the profile is asked; without one nothing counts.
bool FishingCountAtLocationAchievement::Counts() const {
  const PlayerData* profile = achievement_emitters::LiveProfile();
  return profile && profile->selectLocationId == locationId;
}
