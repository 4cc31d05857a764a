#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

int ValidRate(int rate) { return rate > 0 ? rate : AudioClip::kDefaultSampleRate; }

}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)),
      sampleCount_(samples.size()),
      sampleRate_(ValidRate(sampleRate)),
      length_(static_cast<float>(static_cast<double>(sampleCount_) / sampleRate_)),
      samples_(std::move(samples)),
      rendered_(true) {}

AudioClip::AudioClip(std::string name, std::size_t sampleCount,
                     std::function<std::vector<float>()> render, int sampleRate)
    : name_(std::move(name)),
      sampleCount_(sampleCount),
      sampleRate_(ValidRate(sampleRate)),
      length_(static_cast<float>(static_cast<double>(sampleCount_) / sampleRate_)),
      render_(std::move(render)) {}

const std::vector<float>& AudioClip::samples() const {
  if (rendered_.load(std::memory_order_acquire)) return samples_;
  std::call_once(once_, [this] {
    if (render_) samples_ = render_();
    samples_.resize(sampleCount_, 0.f);
    render_ = nullptr;
    rendered_ = true;
  });
  return samples_;
}

float AudioClip::Peak() const {
  float peak = 0;
  for (float s : samples()) peak = std::max(peak, std::abs(s));
  return peak;
}

}  // namespace engine
