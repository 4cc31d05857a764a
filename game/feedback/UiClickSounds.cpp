#include "game/feedback/UiClickSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

void UiClickSounds::Awake() {
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetClip(engine().System<engine::AudioSystem>().library().Clip("click"));
  source->SetVolume(volume);
  source_ = source;
  clicked_ = engine().System<engine::ui::EventSystem>().Clicked.ConnectScoped(
      this, &UiClickSounds::OnClicked);
}

void UiClickSounds::OnClicked(engine::GameObject&) {
  if (engine::AudioSource* s = source_.get()) {
    s->Stop();
    s->Play();
  }
}
