#pragma once
// The catch-slider mini-game (only what the match controller uses so far).

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

class SliderController : public engine::Component {
 public:
  engine::Event<> EndSlides;  // the last try of a series was graded
};
