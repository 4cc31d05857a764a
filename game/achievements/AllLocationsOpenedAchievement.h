#pragma once
// Completes when every location is open on the tournament track; it counts the menu's location
// list, so it is tracked in the menu scene.

#include "game/achievements/Achievement.h"

class AllLocationsOpenedAchievement : public Achievement {
 public:
  const char* KindName() const override { return "AllLocationsOpenedAchievement"; }

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
};
