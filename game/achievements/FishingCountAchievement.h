#pragma once
// Counts every match started, in either mode.

#include "game/achievements/Achievement.h"

class FishingCountAchievement : public Achievement {
 public:
  const char* KindName() const override { return "FishingCountAchievement"; }

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
};
