#pragma once
// The music settings of the publisher kit: an on/off toggle and a volume slider of ten steps,
// with an optional label showing the volume. They act on the run's Vesta_BgmManager and do
// nothing without one.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Slider;
class Text;
class Toggle;
}  // namespace engine::ui

class Vesta_MusicSetting : public engine::Component {
 public:
  void Start() override;

  void BGM_Volume_Setting();

  engine::Ref<engine::ui::Toggle> _BGMController;
  engine::Ref<engine::ui::Text> _volumeValue;  // optional
  engine::Ref<engine::ui::Slider> _volumeSlider;

 private:
  void ShowVolume();
  // The label is a sentence in the player's language: it is written again when that changes.
  engine::ScopedConnection languageChanged_;
  engine::ScopedConnection musicToggled_, volumeChanged_;
};
