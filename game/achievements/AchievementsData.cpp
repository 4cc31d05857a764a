/*
 * Hands listening, unlistening and resetting on to each achievement, skipping null entries. A
 * reset changes only the progress fields and leaves listening as it was.
 */
#include "game/achievements/AchievementsData.h"

void AchievementsData::ListenAchievementChanges(engine::Engine& engine) {
  for (auto& a : achievements)
    if (a) a->Listen(engine);
}

void AchievementsData::UnlistenAchievementChanges(engine::Engine& engine) {
  for (auto& a : achievements)
    if (a) a->Unlisten(engine);
}

void AchievementsData::ResetAchievements() {
  for (auto& a : achievements) {
    if (!a) continue;
    a->info.completed = false;
    a->info.value = 0;
  }
}

void AchievementsData::ClearInfo() { ResetAchievements(); }
