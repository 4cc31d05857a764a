#include "game/feedback/TensionBandMarks.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

void TensionBandMarks::SetBand(float bandLow, float bandHigh) {
  low = bandLow;
  high = bandHigh;
  if (engine::ui::RectTransform* r = bandArea.get()) {
    r->anchorMin.y = low;
    r->anchorMax.y = high;
  }
  for (auto [edge, at] : {std::pair{lowEdge.get(), low}, std::pair{highEdge.get(), high}})
    if (edge) edge->anchorMin.y = edge->anchorMax.y = at;
}

void TensionBandMarks::Update() {
  engine::ui::Slider* b = bar.get();
  const bool shown = b && b->gameObject()->activeInHierarchy();
  // The band's edges are outside it, as the match judges them.
  outside_ = shown && !(low < b->value() && b->value() < high);
  if (engine::GameObject* c = caution.get(); c && c->activeSelf() != outside_)
    c->SetActive(outside_);
  if (!b) return;
  // Real time: the pulse keeps its beat through the landing's slow motion.
  const double t = engine().clock().unscaledTime();
  const float s = outside_ ? 1.f + pulse * static_cast<float>(std::abs(
                                               std::sin(std::numbers::pi * pulsesPerSecond * t)))
                           : 1.f;
  b->transform().localScale = {s, s, 1.f};
}
