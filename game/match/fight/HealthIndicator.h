#pragma once
// A SimpleIndicator that also shows a 0..1 value as the width of a fill sprite.

#include <glm/vec3.hpp>

#include "game/match/fight/SimpleIndicator.h"

class HealthIndicator : public SimpleIndicator {
 public:
  void Init() override;

  // Fill width relative to its width at Init.
  float value() const;
  void SetValue(float v);

  engine::Ref<engine::MeshRenderer> sr_fill;
  engine::Ref<engine::GameObject> fill_trans;  // sr_fill's object, on Init
  float base_x_scale = 1.f;
  float x_scale = 1.f;
  glm::vec3 tmp_vect{1.f, 1.f, 1.f};

 protected:
  // The fades of the base class fade the fill with the background.
  void SetSpriteColors(const engine::Color& c) override;
};
