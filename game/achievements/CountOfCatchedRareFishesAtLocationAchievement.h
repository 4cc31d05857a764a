#pragma once
// Counts great fish landed at one location.

#include "game/achievements/Achievement.h"

class CountOfCatchedRareFishesAtLocationAchievement : public Achievement {
 public:
  const char* KindName() const override { return "CountOfCatchedRareFishesAtLocationAchievement"; }

  int locationId = 0;  // the location whose great fish count

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
  bool Counts() const override;
};
