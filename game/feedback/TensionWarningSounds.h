#pragma once
// The line's warnings heard as well as seen: while the "too tight" warning shows, the line
// strains audibly; when the "slack" warning appears, a soft knock. The HUD's two warning
// objects are the only input, so the sound follows exactly what the player is shown.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class TensionWarningSounds : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::GameObject> warningHigh;  // shown while the tension is too high
  engine::Ref<engine::GameObject> warningLow;   // shown while the line is slack
  float volume = 0.5f;

 private:
  engine::Ref<engine::AudioSource> strain_;
  engine::Ref<engine::AudioSource> knock_;
  bool lowShown_ = false;
};
