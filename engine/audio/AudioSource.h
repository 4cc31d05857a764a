#pragma once
// A sound on a scene object: a clip and how to play it. The source keeps the play state
// (playing, paused, position); the audio system tells the output backend about it once a
// frame, so a pitch or volume set every frame changes the sound without restarting it.
//
// Disabling the component or deactivating its object stops the sound; a source that is not
// active and enabled cannot be played (the call is ignored, with one warning per source).

#include <cstdint>
#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  enum class State { Stopped, Playing, Paused };

  const AudioClipPtr& clip() const { return clip_; }
  // A different clip stops what the source was playing.
  void SetClip(AudioClipPtr clip);

  float volume() const { return volume_; }
  void SetVolume(float volume);  // clamped to 0..1
  float pitch() const { return pitch_; }
  void SetPitch(float pitch);  // clamped to 0..3; 0 holds the sound still
  bool loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }

  // Off by default: scenes are built in code, and a sound effect that started on its own
  // at scene load would be the usual mistake. Set it where a scene wants it (ambience).
  bool playOnAwake = false;
  // Keeps sounding while the listener is paused (menu music under a pause panel).
  bool ignoreListenerPause = false;

  // From the start, also when already playing.
  void Play();
  void Stop();
  void Pause();
  void UnPause();

  // True while playing; false when stopped, paused, or once a non-looping clip has ended.
  bool isPlaying() const { return state_ == State::Playing; }
  State state() const { return state_; }
  // Seconds into the clip.
  float time() const { return static_cast<float>(time_); }
  // Moves the play position; a playing sound continues from there.
  void SetTime(float seconds);

  std::optional<nlohmann::json> DescribeState() const override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AudioSystem;

  // The model's clock: seconds of clip played since the last frame.
  void AdvanceBy(double clipSeconds);
  void Restart();

  AudioClipPtr clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;

  State state_ = State::Stopped;
  double time_ = 0;
  std::uint64_t playSerial_ =
      0;  // bumped on every (re)start, so the system knows to restart the voice
  bool warnedInactive_ = false;
};

}  // namespace engine
