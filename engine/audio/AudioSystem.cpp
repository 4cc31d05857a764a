#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine)
    : engine_(engine), library_(engine.log()), backend_(std::make_shared<NullAudioBackend>()) {}

AudioSystem::~AudioSystem() {
  for (Entry& e : entries_) StopVoice(e);
}

void AudioSystem::SetBackend(std::shared_ptr<AudioBackend> backend) {
  for (Entry& e : entries_) StopVoice(e);
  backend_ = backend ? std::move(backend) : std::make_shared<NullAudioBackend>();
  listenerDirty_ = true;
}

void AudioSystem::SetVolume(float volume) {
  volume = std::clamp(volume, 0.f, 1.f);
  if (volume == volume_) return;
  volume_ = volume;
  listenerDirty_ = true;
}

void AudioSystem::SetPaused(bool paused) { paused_ = paused; }

std::vector<AudioSource*> AudioSystem::sources() const {
  std::vector<AudioSource*> out;
  for (const Entry& e : entries_) out.push_back(e.source);
  return out;
}

void AudioSystem::Register(AudioSource& source) {
  for (const Entry& e : entries_)
    if (e.source == &source) return;
  Entry e;
  e.source = &source;
  e.serial = source.playSerial_;
  entries_.push_back(std::move(e));
}

void AudioSystem::Unregister(AudioSource& source) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.source == &source; });
  if (it == entries_.end()) return;
  StopVoice(*it);
  entries_.erase(it);
}

bool AudioSystem::HeldByListener(const AudioSource& source) const {
  return paused_ && !source.ignoreListenerPause;
}

void AudioSystem::BeginFrame() {
  // What changed between frames (a test, the front end) took effect at the frame boundary:
  // it has been sounding for this whole frame's time.
  Flush();
  const double dt = engine_.clock().unscaledDeltaTime();
  backend_->Advance(dt);
  for (Entry& e : entries_) {
    AudioSource& s = *e.source;
    // Only a voice the backend has been playing since the last frame has moved on; a source
    // restarted since then begins at its new position.
    if (e.voice == 0 || e.paused || e.serial != s.playSerial_) continue;
    s.AdvanceBy(dt * e.pitch);
  }
}

void AudioSystem::EndFrame() { Flush(); }

void AudioSystem::Flush() {
  if (listenerDirty_) {
    backend_->SetListenerVolume(volume_);
    listenerDirty_ = false;
  }
  for (Entry& e : entries_) Push(e);
}

void AudioSystem::Push(Entry& e) {
  AudioSource& s = *e.source;
  const bool sounding =
      s.state_ != AudioSource::State::Stopped && s.clip_ && s.isActiveAndEnabled();
  if (e.voice != 0 && (!sounding || e.serial != s.playSerial_ || e.clip != s.clip_)) StopVoice(e);
  if (!sounding) {
    e.serial = s.playSerial_;
    return;
  }

  const bool paused = s.state_ == AudioSource::State::Paused || HeldByListener(s);
  const float volume = s.mute_ ? 0.f : s.volume_;
  if (e.voice == 0) {
    // A voice that would start paused waits until it can be heard, then starts where the
    // source is.
    e.serial = s.playSerial_;
    if (paused) return;
    e.voice = nextVoice_++;
    e.clip = s.clip_;
    e.pitch = s.pitch_;
    e.volume = volume;
    e.loop = s.loop_;
    e.paused = false;
    backend_->Start(e.voice, e.clip,
                    VoiceParams{static_cast<float>(s.time_), e.pitch, e.volume, e.loop});
    return;
  }
  if (s.pitch_ != e.pitch) backend_->SetPitch(e.voice, e.pitch = s.pitch_);
  if (volume != e.volume) backend_->SetVolume(e.voice, e.volume = volume);
  if (s.loop_ != e.loop) backend_->SetLoop(e.voice, e.loop = s.loop_);
  if (paused != e.paused) backend_->SetPaused(e.voice, e.paused = paused);
}

void AudioSystem::StopVoice(Entry& e) {
  if (e.voice == 0) return;
  backend_->Stop(e.voice);
  e.voice = 0;
  e.clip.reset();
  e.paused = false;
}

}  // namespace engine
