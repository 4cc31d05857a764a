#pragma once
// A soft click for every button and toggle the player presses, in every scene that has one:
// the press is heard, not only seen. One source plays them, so a quick run of presses
// restarts the click instead of piling up voices.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

class UiClickSounds : public engine::Component {
 public:
  void Awake() override;

  float volume = 0.5f;  // 0.5  of the sound volume; clicks sit under the game's own sounds

 private:
  void OnClicked(engine::GameObject& clicked);

  engine::Ref<engine::AudioSource> source_;
  engine::ScopedConnection clicked_;
};
