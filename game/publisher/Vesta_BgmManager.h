#pragma once
// The background music of the publisher kit: one looping source that keeps playing under a
// paused listener, switched on and off through BGM_ON / BGM_OFF, the switch kept in the
// preference "BGM_TYPE" (1 on, 0 off) and the volume, in tenths, in "BGM_VOLUME_TYPE". Both
// reach the disk as they change, so a restart plays (or stays quiet) as the player left it.
// One per run; it survives scene loads.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/EngineLocalEvent.h"

namespace engine {
class AudioSource;
}

class Vesta_BgmManager : public engine::Component {
 public:
  inline static engine::Ref<Vesta_BgmManager> instance;
  inline static const std::string BGM_TYPE = "BGM_TYPE";
  inline static const std::string BGM_VOLUME_TYPE = "BGM_VOLUME_TYPE";
  static constexpr int kDefaultVolume = 6;  // tenths, for a first run
  inline static EngineLocalEvent BGM_ON;
  inline static EngineLocalEvent BGM_OFF;

  void Awake() override;
  void Start() override;

  void BGM_Play();
  void BGM_Stop();
  // volume 0..1.
  void SetVolume(float volume);

  engine::Ref<engine::AudioSource> _aud;
  engine::AudioClipPtr _backGroundMusic;

 private:
  engine::ScopedConnection on_, off_;
};
