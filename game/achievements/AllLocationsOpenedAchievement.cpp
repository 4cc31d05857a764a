/*
 * Ties this kind to the location menu's event; without that menu the emitter is empty.
 */
#include "game/achievements/AllLocationsOpenedAchievement.h"

#include "game/achievements/AchievementEmitters.h"

AchievementEmitter AllLocationsOpenedAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::AllLocationsOpen(engine);
}
