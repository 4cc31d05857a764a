#include "app/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/alext.h>)
#include <AL/alext.h>
#endif
// The browser's OpenAL has no extension header; asking for the limiter there just finds it absent.
#ifndef ALC_OUTPUT_LIMITER_SOFT
#define ALC_OUTPUT_LIMITER_SOFT 0x199A
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace app {

namespace {

// OpenAL refuses a pitch of 0 on some implementations; a crawl is as good as a halt.
constexpr float kMinimumPitch = 1e-4f;

// More voices than a scene ever plays at once, well under OpenAL Soft's default of 256.
constexpr std::size_t kMaxSources = 64;

}  // namespace

OpenALAudioBackend::OpenALAudioBackend(engine::Log& log, const char* deviceName) : log_(log) {
  device_ = alcOpenDevice(deviceName);
  if (!device_) {
    log_.Warning("No audio device could be opened; the game runs without sound");
    return;
  }
  // Landing sounds overlap; the device's own limiter keeps their sum from clipping. Without
  // the extension the attribute list is empty and the device mixes as it always does.
  const bool hasLimiter = alcIsExtensionPresent(device_, "ALC_SOFT_output_limiter") == ALC_TRUE;
  const ALCint limited[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
  context_ = alcCreateContext(device_, hasLimiter ? limited : nullptr);
  if (!context_ || !alcMakeContextCurrent(context_)) {
    log_.Warning("The audio device could not be started; the game runs without sound");
    if (context_) alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
    return;
  }
  alDistanceModel(AL_NONE);
  alListenerf(AL_GAIN, 1.f);
}

OpenALAudioBackend::~OpenALAudioBackend() {
  if (!context_) return;
  for (Id s : sources_) alSourceStop(s);
  for (Id s : sources_) alSourcei(s, AL_BUFFER, 0);
  if (!sources_.empty()) alDeleteSources(static_cast<ALsizei>(sources_.size()), sources_.data());
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

void OpenALAudioBackend::WarnOnce(bool& flag, const char* message) {
  if (flag) return;
  flag = true;
  log_.Warning(message);
}

OpenALAudioBackend::Id OpenALAudioBackend::BufferFor(const engine::AudioClipPtr& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  const std::vector<float>& samples = clip->samples();
  std::vector<std::int16_t> pcm(samples.size());
  std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
    return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.f, 1.f) * 32767.f));
  });
  alGetError();
  Id id = 0;
  alGenBuffers(1, &id);
  alBufferData(id, AL_FORMAT_MONO16, pcm.data(),
               static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->sampleRate());
  if (alGetError() != AL_NO_ERROR) {
    WarnOnce(warnedBuffer_,
             ("Could not load the sound \"" + clip->name() + "\" into the audio device").c_str());
    if (alIsBuffer(id)) alDeleteBuffers(1, &id);
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{clip, id});
  return id;
}

OpenALAudioBackend::Id OpenALAudioBackend::TakeSource() {
  if (!freeSources_.empty()) {
    const Id s = freeSources_.back();
    freeSources_.pop_back();
    return s;
  }
  if (sources_.size() >= kMaxSources) {
    WarnOnce(warnedSources_, "Too many sounds at once; some are not played");
    return 0;
  }
  alGetError();
  Id s = 0;
  alGenSources(1, &s);
  if (alGetError() != AL_NO_ERROR) {
    WarnOnce(warnedSources_, "The audio device has no more voices; some sounds are not played");
    return 0;
  }
  alSourcei(s, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(s, AL_POSITION, 0, 0, 0);
  alSourcef(s, AL_ROLLOFF_FACTOR, 0);
  sources_.push_back(s);
  return s;
}

OpenALAudioBackend::Id OpenALAudioBackend::SourceOf(engine::VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0 : it->second;
}

void OpenALAudioBackend::Start(engine::VoiceId voice, const engine::AudioClipPtr& clip,
                               const engine::VoiceParams& params) {
  if (!context_ || !clip || clip->sampleCount() == 0) return;
  Stop(voice);
  const Id buffer = BufferFor(clip);
  if (!buffer) return;
  const Id s = TakeSource();
  if (!s) return;
  alSourcei(s, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(s, AL_PITCH, std::max(kMinimumPitch, params.pitch));
  alSourcef(s, AL_GAIN, std::clamp(params.volume, 0.f, 1.f));
  alSourcei(s, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  if (params.offset > 0) alSourcef(s, AL_SEC_OFFSET, std::min(params.offset, clip->length()));
  alSourcePlay(s);
  voices_[voice] = s;
}

void OpenALAudioBackend::Stop(engine::VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  alSourceStop(it->second);
  alSourcei(it->second, AL_BUFFER, 0);
  freeSources_.push_back(it->second);
  voices_.erase(it);
}

void OpenALAudioBackend::SetPaused(engine::VoiceId voice, bool paused) {
  const Id s = SourceOf(voice);
  if (!s) return;
  ALint state = 0;
  alGetSourcei(s, AL_SOURCE_STATE, &state);
  // A one-shot that has already run out stays finished: playing it again would rewind it.
  if (paused && state == AL_PLAYING) alSourcePause(s);
  else if (!paused && state == AL_PAUSED) alSourcePlay(s);
}

void OpenALAudioBackend::SetPitch(engine::VoiceId voice, float pitch) {
  if (const Id s = SourceOf(voice)) alSourcef(s, AL_PITCH, std::max(kMinimumPitch, pitch));
}

void OpenALAudioBackend::SetVolume(engine::VoiceId voice, float volume) {
  if (const Id s = SourceOf(voice)) alSourcef(s, AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

void OpenALAudioBackend::SetLoop(engine::VoiceId voice, bool loop) {
  if (const Id s = SourceOf(voice)) alSourcei(s, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void OpenALAudioBackend::SetListenerVolume(float volume) {
  if (context_) alListenerf(AL_GAIN, std::clamp(volume, 0.f, 1.f));
}

}  // namespace app
