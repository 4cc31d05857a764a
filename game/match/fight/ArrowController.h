#pragma once
// The arrow rhythm mini-game (only what the match controller uses so far).

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class ArrowController : public engine::Component {
 public:
  // Cancels a series that has not shown its first arrow yet.
  void DeactiveSpawnArrow();

  engine::Event<> EndArrows;  // a series ended
  bool isNeedToBreak = false;
};
