#pragma once
// Counts every landed fish, in both modes.

#include "game/achievements/Achievement.h"

class CountOfCatchedFishesAchievement : public Achievement {
 public:
  const char* KindName() const override { return "CountOfCatchedFishesAchievement"; }

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
};
