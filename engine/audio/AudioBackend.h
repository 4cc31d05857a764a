#pragma once
// Where the audio model's voices become sound. The model (AudioSystem) owns the truth about
// what plays; a backend only hears about changes, once per frame: a voice starts, stops,
// pauses, changes pitch, volume or looping. Each Play of a source is a new voice, so a
// backend never has to rewind one.

#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint64_t;

struct VoiceParams {
  float offset = 0;  // seconds into the clip to start from
  float pitch = 1;   // playback rate; 0 holds the voice still
  float volume = 1;  // 0..1, before the listener volume
  bool loop = false;
};

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;

  virtual void Start(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params) = 0;
  // Also sent for a voice whose clip has already run out, so the backend can free it.
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(VoiceId voice, bool paused) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  // The listener's master gain, applied on top of every voice's volume.
  virtual void SetListenerVolume(float volume) = 0;
  // realSeconds of real time went by with the voices as last told; software mixers render
  // them here, device backends have nothing to do.
  virtual void Advance(double realSeconds) {}
};

}  // namespace engine
