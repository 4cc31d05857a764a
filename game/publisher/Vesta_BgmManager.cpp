/*
 * Awake claims the instance, prepares the source and connects the two events; Start applies clip
 * and volume and raises the event that matches the saved switch, so startup takes the same path as
 * a later toggle. The handlers save the switch before touching the source, so the choice is kept
 * even without one.
 */
#include "game/publisher/Vesta_BgmManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"
#include "game/profile/PrefsEx.h"

using Tarn::Utils::PrefsEx;

void Vesta_BgmManager::Awake() {
  // A duplicate leaves before connecting, so it does not answer the events too.
  if (!Tarn::Utils::ClaimInstance(instance, *this, true)) return;
  _aud = GetComponent<engine::AudioSource>();
  if (auto* source = _aud.get()) {
    source->SetLoop(true);
    source->ignoreListenerPause = true;
  }
  on_ = BGM_ON.In(engine()).ConnectScoped(this, &Vesta_BgmManager::BGM_Play);
  off_ = BGM_OFF.In(engine()).ConnectScoped(this, &Vesta_BgmManager::BGM_Stop);
}

void Vesta_BgmManager::Start() {
  if (instance.get() != this) return;
  engine::AudioSource* source = _aud.get();
  if (source && _backGroundMusic) source->SetClip(_backGroundMusic);
  // The volume is the player's even in a scene without the settings panel.
  SetVolume(static_cast<float>(PrefsEx::GetInt(BGM_VOLUME_TYPE, kDefaultVolume)) / 10.f);
  if (PrefsEx::GetInt(BGM_TYPE, 1) == 1) BGM_ON.Raise();
  else BGM_OFF.Raise();
}

void Vesta_BgmManager::BGM_Play() {
  engine().log().Info("BGM 开启");
  PrefsEx::SetInt(BGM_TYPE, 1);
  engine::AudioSource* source = _aud.get();
  if (!source) return;
  // Switching on again carries on where the music was, instead of starting the tune over.
  if (source->state() == engine::AudioSource::State::Paused) source->UnPause();
  else if (!source->isPlaying()) source->Play();
}

void Vesta_BgmManager::BGM_Stop() {
  engine().log().Info("BGM 关闭");
  PrefsEx::SetInt(BGM_TYPE, 0);
  // Pausing keeps the position, which BGM_Play relies on to resume.
  if (auto* source = _aud.get()) source->Pause();
}

void Vesta_BgmManager::SetVolume(float volume) {
  if (auto* source = _aud.get()) source->SetVolume(volume);
}
