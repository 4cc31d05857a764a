#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip == clip_) return;
  Stop();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.f, 1.f); }

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.f, 3.f) : 1.f;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    if (!warnedInactive_) {
      warnedInactive_ = true;
      engine().log().Warning("Can not play a disabled audio source on " + gameObject()->Path());
    }
    return;
  }
  if (!clip_) return;
  time_ = 0;
  Restart();
}

void AudioSource::Stop() {
  state_ = State::Stopped;
  time_ = 0;
}

void AudioSource::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void AudioSource::UnPause() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void AudioSource::SetTime(float seconds) {
  const double length = clip_ ? clip_->length() : 0.0;
  time_ = std::clamp(static_cast<double>(seconds), 0.0, length);
  if (state_ != State::Stopped) ++playSerial_;  // the voice restarts from the new position
}

void AudioSource::Restart() {
  state_ = State::Playing;
  ++playSerial_;
}

void AudioSource::AdvanceBy(double clipSeconds) {
  if (state_ != State::Playing || !clip_) return;
  const double length = clip_->length();
  time_ += clipSeconds;
  if (time_ < length) return;
  if (loop_ && length > 0) {
    time_ = std::fmod(time_, length);
  } else {
    state_ = State::Stopped;
    time_ = 0;
  }
}

std::optional<nlohmann::json> AudioSource::DescribeState() const {
  nlohmann::json j;
  j["clip"] = clip_ ? clip_->name() : std::string();
  j["isPlaying"] = isPlaying();
  j["time"] = time();
  j["pitch"] = pitch_;
  j["volume"] = volume_;
  j["loop"] = loop_;
  return j;
}

void AudioSource::Awake() { engine().System<AudioSystem>().Register(*this); }

void AudioSource::OnEnable() {
  if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (AudioSystem* system = engine().FindSystem<AudioSystem>()) system->Unregister(*this);
}

}  // namespace engine
