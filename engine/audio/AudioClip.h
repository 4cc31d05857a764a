#pragma once
// A sound as the game plays it: a name and mono float samples. Clips never change once made,
// so sources, the clip cache and the output backends share one copy.
//
// A clip may be rendered on first use: its length is known up front, which is all the audio
// model needs, so runs without a sound device never pay for rendering what nobody hears.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
 public:
  static constexpr int kDefaultSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kDefaultSampleRate);
  // Rendered by render() the first time the samples are asked for; render must produce
  // sampleCount samples (a shorter result is padded with silence, a longer one cut).
  AudioClip(std::string name, std::size_t sampleCount, std::function<std::vector<float>()> render,
            int sampleRate = kDefaultSampleRate);

  const std::string& name() const { return name_; }
  const std::vector<float>& samples() const;
  std::size_t sampleCount() const { return sampleCount_; }
  int sampleRate() const { return sampleRate_; }
  // Seconds at a pitch of 1.
  float length() const { return length_; }
  bool isRendered() const { return rendered_; }

  // The largest absolute sample, for level checks.
  float Peak() const;

 private:
  std::string name_;
  std::size_t sampleCount_;
  int sampleRate_;
  float length_;
  mutable std::once_flag once_;
  mutable std::function<std::vector<float>()> render_;
  mutable std::vector<float> samples_;
  mutable std::atomic<bool> rendered_ = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
