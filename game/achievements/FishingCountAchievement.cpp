/*
 * Feeds this kind from the live match's start event; outside a match the emitter is empty.
 */
#include "game/achievements/FishingCountAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/match/controller/GameController.h"

AchievementEmitter FishingCountAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Match(engine, &GameController::OnStartGame);
}
