#pragma once
// Has no event of its own: it keeps its place (and its saved progress) in the list but never
// advances.

#include "game/achievements/Achievement.h"

class BabyNowAdultAchievement : public Achievement {
 public:
  const char* KindName() const override { return "BabyNowAdultAchievement"; }
};
