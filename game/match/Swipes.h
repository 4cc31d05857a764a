#pragma once
// The swipe hints of a fight: shows one for a fixed time and judges the player's answer.
// Ids: 0 left, 1 right, 2 up; a down swipe (4) never matches.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Swipes : public engine::Component {
 public:
  void Start() override;

  void ShowSwipe(int id);
  void ShowLeftSwipe();
  void ShowRightSwipe();
  void ShowUpSwipe();
  void CheckSwipe(int id);
  // Hides hint id after t seconds unless a newer hint (a higher count) was shown meanwhile.
  engine::Routine HideSwipe(int id, float t, int countShownSwipes);

  std::vector<engine::Ref<engine::GameObject>> swipes;  // by swipe id
  int swipeTurn = -1;          // the direction now expected
  float standardDuration = 2.5f;
  int countShownSwipes = 0;
};
