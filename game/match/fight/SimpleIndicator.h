#pragma once
// A world-space sprite indicator that stays upright facing the camera and fades in and out.
// Its sprites are mesh renderers (a quad each); their colour is their material's colour.

#include "engine/core/Color.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class MeshRenderer;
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

  engine::Ref<engine::MeshRenderer> sr_back;  // alpha faded
  float anim_time = 0.f;                      // fade seconds, from the scene
  bool inited = false;

 protected:
  // One fade step writes this colour to every sprite of the indicator.
  virtual void SetSpriteColors(const engine::Color& c);
  // A sprite's own colour: a material shared with other renderers is copied first, so that
  // fading one indicator does not fade every sprite made from the same material.
  static void SetSpriteColor(engine::MeshRenderer* sprite, const engine::Color& c);
};
