#pragma once
// The audio model of a run: the listener (global volume and pause), the clip library and
// every audio source. Sources change freely during the frame; at the end of the frame the
// system tells the backend what changed (a voice to start or stop, a new pitch, volume,
// loop or pause), and at the start of the next it moves every playing source on by the real
// time that passed, so the model knows when a one-shot has ended without asking the device.
//
// Sounds run on real time: slowing or pausing the game does not bend them. Only the
// listener's pause holds them.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioLibrary.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AudioSource;
class Engine;

class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // The output; null restores the silent default. Sounds already playing carry on in the new
  // backend from where they are.
  void SetBackend(std::shared_ptr<AudioBackend> backend);
  AudioBackend& backend() { return *backend_; }

  // The listener's master volume, 0..1, over every source.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  // Holds every source that does not ignore the listener pause.
  bool paused() const { return paused_; }
  void SetPaused(bool paused);

  AudioLibrary& library() { return library_; }
  AudioClipPtr Clip(std::string_view name) { return library_.Clip(name); }

  // The sources awake in the run, in the order they woke.
  std::vector<AudioSource*> sources() const;

  // Sends this frame's changes now instead of at the end of the frame.
  void Flush();

  SystemSlot slot() const override { return SystemSlot::Audio; }
  void BeginFrame() override;
  void EndFrame() override;

 private:
  friend class AudioSource;

  // What the backend was last told about one source's voice.
  struct Entry {
    AudioSource* source = nullptr;
    VoiceId voice = 0;  // 0: no voice in the backend
    std::uint64_t serial = 0;
    AudioClipPtr clip;
    float pitch = 1;
    float volume = 1;
    bool loop = false;
    bool paused = false;
  };

  void Register(AudioSource& source);
  void Unregister(AudioSource& source);
  bool HeldByListener(const AudioSource& source) const;
  void Push(Entry& entry);
  void StopVoice(Entry& entry);

  Engine& engine_;
  AudioLibrary library_;
  std::shared_ptr<AudioBackend> backend_;
  std::vector<Entry> entries_;
  VoiceId nextVoice_ = 1;
  float volume_ = 1;
  bool paused_ = false;
  bool listenerDirty_ = true;
};

}  // namespace engine
