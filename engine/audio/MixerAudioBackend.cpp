#include "engine/audio/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float MoveTowards(float current, float target, float step) {
  if (current < target) return std::min(current + step, target);
  return std::max(current - step, target);
}

}  // namespace

MixerAudioBackend::MixerAudioBackend(int sampleRate)
    : sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate),
      rampStep_(1.f / (kRampSeconds * static_cast<float>(sampleRate_))),
      releaseStep_(1.f / (kReleaseSeconds * static_cast<float>(sampleRate_))) {}

MixerAudioBackend::Voice* MixerAudioBackend::Find(VoiceId voice) {
  for (Voice& v : voices_)
    if (v.id == voice && !v.stopping) return &v;
  return nullptr;
}

void MixerAudioBackend::Start(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params) {
  if (!clip || clip->sampleCount() == 0) return;
  Voice v;
  v.id = voice;
  v.clip = clip;
  v.position = std::max(0.0, static_cast<double>(params.offset) * clip->sampleRate());
  v.pitch = std::max(0.f, params.pitch);
  v.volume = std::clamp(params.volume, 0.f, 1.f);
  v.loop = params.loop;
  // A clip starts at silence by construction; only a start part-way in needs a fade-in.
  v.gain = params.offset > 0 ? 0.f : v.volume;
  voices_.push_back(std::move(v));
}

void MixerAudioBackend::Stop(VoiceId voice) {
  if (Voice* v = Find(voice)) v->stopping = true;
}

void MixerAudioBackend::SetPaused(VoiceId voice, bool paused) {
  if (Voice* v = Find(voice)) v->paused = paused;
}

void MixerAudioBackend::SetPitch(VoiceId voice, float pitch) {
  if (Voice* v = Find(voice)) v->pitch = std::max(0.f, pitch);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = std::clamp(volume, 0.f, 1.f);
}

void MixerAudioBackend::SetLoop(VoiceId voice, bool loop) {
  if (Voice* v = Find(voice)) v->loop = loop;
}

void MixerAudioBackend::SetListenerVolume(float volume) {
  listener_ = std::clamp(volume, 0.f, 1.f);
}

void MixerAudioBackend::Advance(double realSeconds) {
  if (realSeconds <= 0) return;
  owedSamples_ += realSeconds * sampleRate_;
  const auto n = static_cast<std::size_t>(owedSamples_);
  owedSamples_ -= static_cast<double>(n);
  block_.resize(n);
  Mix(block_);
  Consume(block_);
}

float MixerAudioBackend::SampleAt(const Voice& v, const std::vector<float>& s) {
  const std::size_t n = s.size();
  const auto i = static_cast<std::size_t>(v.position);
  if (i >= n) return 0;
  const float frac = static_cast<float>(v.position - static_cast<double>(i));
  // A loop interpolates across its seam; a one-shot fades into the silence after its end.
  const float next = i + 1 < n ? s[i + 1] : (v.loop ? s[0] : 0.f);
  return s[i] + (next - s[i]) * frac;
}

void MixerAudioBackend::Mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.f);
  for (Voice& v : voices_) {
    const std::vector<float>& samples = v.clip->samples();
    const auto length = static_cast<double>(v.clip->sampleCount());
    const double rateRatio = static_cast<double>(v.clip->sampleRate()) / sampleRate_;
    for (float& o : out) {
      const float target = (v.paused || v.stopping) ? 0.f : v.volume;
      v.gain = MoveTowards(v.gain, target, rampStep_);
      if (v.gain <= 0 && target <= 0) {
        if (v.stopping) v.finished = true;
        if (v.stopping || v.paused) break;  // a paused voice holds its place in silence
      }
      o += SampleAt(v, samples) * v.gain;
      v.position += v.pitch * rateRatio;
      if (v.position >= length) {
        if (v.loop) {
          v.position = std::fmod(v.position, length);
        } else {
          v.finished = true;
          break;
        }
      }
    }
  }
  std::erase_if(voices_, [](const Voice& v) { return v.finished; });

  for (float& o : out) {
    listenerGain_ = MoveTowards(listenerGain_, listener_, rampStep_);
    const float x = o * listenerGain_;
    const float peak = std::abs(x);
    const float allowed = peak > kLimit ? kLimit / peak : 1.f;
    limiterGain_ = std::min(MoveTowards(limiterGain_, 1.f, releaseStep_), allowed);
    o = std::clamp(x * limiterGain_, -kLimit, kLimit);
  }
}

}  // namespace engine
