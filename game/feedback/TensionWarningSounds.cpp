#include "game/feedback/TensionWarningSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

void TensionWarningSounds::Awake() {
  auto& library = engine().System<engine::AudioSystem>().library();
  auto* strain = gameObject()->AddComponent<engine::AudioSource>();
  strain->SetClip(library.Clip("tensionHigh"));
  strain->SetLoop(true);
  strain->SetVolume(volume);
  strain_ = strain;
  auto* knock = gameObject()->AddComponent<engine::AudioSource>();
  knock->SetClip(library.Clip("tensionLow"));
  knock->SetVolume(volume);
  knock_ = knock;
}

void TensionWarningSounds::Update() {
  const bool high = warningHigh && warningHigh->activeInHierarchy();
  const bool low = warningLow && warningLow->activeInHierarchy();
  if (engine::AudioSource* s = strain_.get()) {
    if (high && !s->isPlaying()) s->Play();
    if (!high && s->isPlaying()) s->Stop();
  }
  // The knock marks the moment the line goes slack, not every frame it stays so.
  if (low && !lowShown_)
    if (engine::AudioSource* k = knock_.get()) k->Play();
  lowShown_ = low;
}
