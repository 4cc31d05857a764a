/*
 * Takes the match's rare catch event and filters it by the location selected in the profile.
 */
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/match/controller/GameController.h"
#include "game/profile/PlayerData.h"

AchievementEmitter CountOfCatchedRareFishesAtLocationAchievement::FindEmitter(
    engine::Engine& engine) const {
  return achievement_emitters::Match(engine, &GameController::OnRareFishCatched);
}

// Asks the profile, as the event carries no location; without a profile nothing counts.
bool CountOfCatchedRareFishesAtLocationAchievement::Counts() const {
  const PlayerData* profile = achievement_emitters::LiveProfile();
  return profile && profile->selectLocationId == locationId;
}
