/*
 * Shows a 0..1 value by scaling a fill sprite's local x against the scale read in the first Init.
 */
#include "game/match/fight/HealthIndicator.h"

#include "engine/render/MeshRenderer.h"

void HealthIndicator::Init() {
  // A second pass would take an already shrunk fill as the full width.
  if (inited) return;
  if (!gameObject()->activeInHierarchy()) gameObject()->SetActive(true);
  if (engine::MeshRenderer* fill = sr_fill.get()) {
    fill_trans = fill->gameObject();
    base_x_scale = x_scale = fill_trans->transform().localScale.x;
  }
  inited = true;
}

float HealthIndicator::value() const {
  // A fill laid out with no width has no value to show.
  return base_x_scale != 0.f ? x_scale / base_x_scale : 0.f;
}

// With a base scale of 2, a value of 0.25 writes x scale 0.5.
void HealthIndicator::SetValue(float v) {
  x_scale = base_x_scale * v;
  tmp_vect.x = x_scale;
  if (engine::GameObject* fill = fill_trans.get()) fill->transform().localScale = tmp_vect;
}

void HealthIndicator::SetSpriteColors(const engine::Color& c) {
  SimpleIndicator::SetSpriteColors(c);
  SetSpriteColor(sr_fill.get(), c);
}
