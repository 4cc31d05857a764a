#pragma once
// The default backend: the model keeps time, nothing is heard. Tests and headless runs use it.

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend final : public AudioBackend {
 public:
  void Start(VoiceId, const AudioClipPtr&, const VoiceParams&) override {}
  void Stop(VoiceId) override {}
  void SetPaused(VoiceId, bool) override {}
  void SetPitch(VoiceId, float) override {}
  void SetVolume(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}
  void SetListenerVolume(float) override {}
};

}  // namespace engine
