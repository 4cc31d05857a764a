#pragma once
// The audio model's voices played through OpenAL Soft: one buffer per clip (made the first
// time the clip plays and kept), one source per voice from a reusable pool. Sounds are
// "2D": every source sits on the listener, the game has no positional audio.
//
// With no device to open, the backend logs one warning and stays silent; the game runs on,
// since the model keeps its own time.

#include <AL/alc.h>

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {
class Log;
}

namespace app {

class OpenALAudioBackend final : public engine::AudioBackend {
 public:
  // deviceName null: the system's default output. The log must outlive the backend.
  explicit OpenALAudioBackend(engine::Log& log, const char* deviceName = nullptr);
  ~OpenALAudioBackend() override;
  OpenALAudioBackend(const OpenALAudioBackend&) = delete;
  OpenALAudioBackend& operator=(const OpenALAudioBackend&) = delete;

  bool isOpen() const { return context_ != nullptr; }

  void Start(engine::VoiceId voice, const engine::AudioClipPtr& clip,
             const engine::VoiceParams& params) override;
  void Stop(engine::VoiceId voice) override;
  void SetPaused(engine::VoiceId voice, bool paused) override;
  void SetPitch(engine::VoiceId voice, float pitch) override;
  void SetVolume(engine::VoiceId voice, float volume) override;
  void SetLoop(engine::VoiceId voice, bool loop) override;
  void SetListenerVolume(float volume) override;

 private:
  using Id = unsigned int;  // ALuint

  Id BufferFor(const engine::AudioClipPtr& clip);
  Id TakeSource();
  Id SourceOf(engine::VoiceId voice) const;
  void WarnOnce(bool& flag, const char* message);

  engine::Log& log_;
  ALCdevice* device_ = nullptr;
  ALCcontext* context_ = nullptr;
  struct Buffer {
    engine::AudioClipPtr clip;  // kept so the pointer key cannot be reused by another clip
    Id id = 0;
  };
  std::unordered_map<const engine::AudioClip*, Buffer> buffers_;
  std::unordered_map<engine::VoiceId, Id> voices_;
  std::vector<Id> sources_;  // every source made, for teardown
  std::vector<Id> freeSources_;
  bool warnedSources_ = false;
  bool warnedBuffer_ = false;
};

}  // namespace app
