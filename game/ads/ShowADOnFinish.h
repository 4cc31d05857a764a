#pragma once
// Asks the publisher for the finish ad whenever its object is shown (an end-of-level panel).

#include "engine/scene/Component.h"

class ShowADOnFinish : public engine::Component {
 public:
  void OnEnable() override;
};
