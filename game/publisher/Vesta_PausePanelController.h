#pragma once
// On the publisher's pause panel: the game stands still while the panel shows, and its button
// waits two real seconds before it can be pressed, so an interstitial that opens with the
// panel is not dismissed by a stray tap.

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

class Vesta_PausePanelController : public engine::Component {
 public:
  static constexpr const char* PanelName = "Vesta_PausePanel";

  void OnEnable() override;
  void OnDisable() override;

  float PauseTimeScale = 1.f;

 private:
  engine::Routine HoldButton();
};
