#pragma once
// A development probe of the publisher kit: P lists the cameras in the test panel (L closes
// it), and a touch on a 3D collider within 10 units is reported as a click on an object of
// that name, so world objects can sit in the ad lists like buttons.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class TouchDetection : public engine::Component {
 public:
  inline static engine::Ref<TouchDetection> instance;

  void Awake() override;
  void Update() override;

  int n = 0;  // touches that were probed
};
