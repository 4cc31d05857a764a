#pragma once
// A rotation shake for the camera it sits on; kept for scenes that want one.

#include "engine/scene/Component.h"

class CameraShake : public engine::Component {
 public:
  void ShakeCamera(float duration);
};
