#pragma once
// Keeps the whole reference layout of its canvas on screen: on a screen narrower than the
// reference (an upright phone) the canvas follows the width, on a wider one the height. Left
// to the canvas's fixed blend, a 1280-wide layout runs off a 720-wide screen.

#include "engine/scene/Component.h"

namespace engine::ui {

class FitCanvas : public Component {
 public:
  void Awake() override { Apply(); }
  void Update() override { Apply(); }

  void Apply();
};

}  // namespace engine::ui
