#pragma once
// A world-space sprite indicator that stays upright facing the camera and fades in and out.

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class SimpleIndicator : public engine::Component {
 public:
  void Update() override;

  virtual void Init();
  // Start the fade routines of the actual class.
  void Show();
  void Hide();
  virtual engine::Routine cr_Show();
  virtual engine::Routine cr_Hide();

  engine::Ref<engine::SpriteRenderer> sr_back;  // alpha faded
  float anim_time = 0.f;                        // fade seconds, from the scene
  bool inited = false;
};
