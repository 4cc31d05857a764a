#pragma once
// Growing up as an angler: counts every level gained, from the first on, so its required count
// is the number of level-ups that take a rookie to a seasoned player. Unlike the level kind it
// waits for no level; it follows the growing itself.

#include "game/achievements/Achievement.h"

class BabyNowAdultAchievement : public Achievement {
 public:
  const char* KindName() const override { return "BabyNowAdultAchievement"; }

 protected:
  AchievementEmitter FindEmitter(engine::Engine& engine) const override;
};
