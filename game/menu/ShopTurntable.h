#pragma once
// Turns the shop's pedestal (and the tackle on it) slowly about the vertical, on real time so
// that it keeps turning while a message box holds the game.

#include "engine/scene/Component.h"

class ShopTurntable : public engine::Component {
 public:
  void Update() override;

  float degreesPerSecond = 40.f;
};
