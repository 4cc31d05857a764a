#pragma once
// Counts matches started at one location.

#include "game/achievements/Achievement.h"

class FishingCountAtLocationAchievement : public Achievement {
 public:
  const char* KindName() const override { return "FishingCountAtLocationAchievement"; }

  int locationId = 0;  // the location whose matches count

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
  bool Counts() const override;
};
