#pragma once
// A backend that writes down every call it receives, so tests can assert on exactly what the
// audio model told the output (a pitch change without a second start, a stop on disable).

#include <cstddef>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
 public:
  enum class Kind { Start, Stop, Pause, Resume, Pitch, Volume, Loop, ListenerVolume };

  struct Event {
    Kind kind = Kind::Start;
    VoiceId voice = 0;   // 0 for the listener
    std::string clip;    // Start only
    float value = 0;     // Start: offset; Pitch, Volume, ListenerVolume: the new value
    VoiceParams params;  // Start only
    bool flag = false;   // Start, Loop: looping
  };

  void Start(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetListenerVolume(float volume) override;
  void Advance(double realSeconds) override { advanced += realSeconds; }

  std::size_t Count(Kind kind) const;
  std::vector<Event> OfKind(Kind kind) const;
  const Event* Last(Kind kind) const;
  void Clear() { events.clear(); }

  std::vector<Event> events;
  double advanced = 0;  // real seconds handed to Advance in all
};

const char* AudioEventKindName(RecordingAudioBackend::Kind kind);

}  // namespace engine
