#pragma once
// A blanket trigger: when it starts, every button and toggle of the loaded scenes also asks the
// publisher for the play ad.

#include "engine/scene/Component.h"

class ShowADOnPlay : public engine::Component {
 public:
  void Start() override;
  // The set-up step: zeroed transform and the trigger's own object name.
  void Reset();
};
