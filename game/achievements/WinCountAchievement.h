#pragma once
// Counts tournaments won (a podium place).

#include "game/achievements/Achievement.h"

class WinCountAchievement : public Achievement {
 public:
  const char* KindName() const override { return "WinCountAchievement"; }

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
};
