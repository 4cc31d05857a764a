#pragma once
// Rocks a boat on the swell for as long as it lives: it rises and falls, and tips about its
// own right-hand axis, one half swing every `duration` seconds.

#include "engine/scene/Component.h"

class BoatShaker : public engine::Component {
 public:
  float duration = 3.f;   // seconds of one half swing
  float deltaYPos = 2.f;  // rise above where it starts
  float deltaRot = 4.f;   // degrees of tip

  void Start() override;
};
