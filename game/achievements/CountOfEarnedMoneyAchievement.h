#pragma once
// Counts each money change once the player's earnings, ever, have reached the threshold.

#include "game/achievements/Achievement.h"

class CountOfEarnedMoneyAchievement : public Achievement {
 public:
  const char* KindName() const override { return "CountOfEarnedMoneyAchievement"; }

  float moneyCount = 0;  // earnings needed before events count

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
  bool Counts() const override;
};
