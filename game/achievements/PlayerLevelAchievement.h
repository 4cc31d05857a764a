#pragma once
// Counts each level gained once the player stands at the target level or above.

#include "game/achievements/Achievement.h"

class PlayerLevelAchievement : public Achievement {
 public:
  const char* KindName() const override { return "PlayerLevelAchievement"; }

  int targetLevel = 0;  // the level from which level-ups count

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
  bool Counts() const override;
};
