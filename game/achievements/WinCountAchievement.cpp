/*
 * Feeds this kind from the live match's win event; outside a match the emitter is empty.
 */
#include "game/achievements/WinCountAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/match/controller/GameController.h"

AchievementEmitter WinCountAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Match(engine, &GameController::OnWinGame);
}
