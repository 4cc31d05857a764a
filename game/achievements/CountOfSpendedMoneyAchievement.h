#pragma once
// Counts each money change once the player's spending, ever, has reached the threshold.

#include "game/achievements/Achievement.h"

class CountOfSpendedMoneyAchievement : public Achievement {
 public:
  const char* KindName() const override { return "CountOfSpendedMoneyAchievement"; }

  int moneyCount = 0;  // spending needed before events count

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
  bool Counts() const override;
};
