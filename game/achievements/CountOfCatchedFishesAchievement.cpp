/*
 * Feeds this kind from the live match's catch event; outside a match the emitter is empty.
 */
#include "game/achievements/CountOfCatchedFishesAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/match/controller/GameController.h"

AchievementEmitter CountOfCatchedFishesAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Match(engine, &GameController::OnFishCatched);
}
