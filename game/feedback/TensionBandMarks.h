#pragma once
// Leaving the tension band told by more than colour: outside the band the bar pulses and a
// caution sign stands over it, so a player who cannot tell green from orange still sees it.
// It reads only the bar it decorates; the match sets the bar's value as before.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class RectTransform;
class Slider;
}  // namespace ui
}  // namespace engine

class TensionBandMarks : public engine::Component {
 public:
  void Update() override;
  // A band moved while the match runs (an assist): the marks move with it.
  void SetBand(float bandLow, float bandHigh);

  engine::Ref<engine::ui::Slider> bar;      // the tension bar
  engine::Ref<engine::GameObject> caution;  // shown while outside the band
  float low = 0.35f;                        // the band, as the bar's values
  float high = 0.65f;
  // Drawn at the band: a rect spanning it and a mark on each edge, anchored in the bar.
  engine::Ref<engine::ui::RectTransform> bandArea, lowEdge, highEdge;
  float pulse = 0.08f;  // 0.08  extra scale at the top of a pulse
  float pulsesPerSecond = 2.5f;

  bool outside() const { return outside_; }

 private:
  bool outside_ = false;
};
