#pragma once
// A software mixer: the voices the model starts are summed into mono samples as real time
// advances. Headless runs write its output to a file; a device without a native backend
// could pull from Mix().
//
// Gains move over a few milliseconds instead of jumping, and a stopped or paused voice fades
// out, so a restart or a volume change never clicks. Overlapping sounds pass a limiter that
// holds the mix under kLimit: a peak is caught at once and the gain recovers over
// kReleaseSeconds, so loud moments duck instead of clipping.

#include <cstddef>
#include <span>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  explicit MixerAudioBackend(int sampleRate = AudioClip::kDefaultSampleRate);

  void Start(VoiceId voice, const AudioClipPtr& clip, const VoiceParams& params) override;
  void Stop(VoiceId voice) override;
  void SetPaused(VoiceId voice, bool paused) override;
  void SetPitch(VoiceId voice, float pitch) override;
  void SetVolume(VoiceId voice, float volume) override;
  void SetLoop(VoiceId voice, bool loop) override;
  void SetListenerVolume(float volume) override;
  // Renders the samples realSeconds cover (carrying the fraction) and hands them to Consume.
  void Advance(double realSeconds) override;

  // Overwrites out with the next out.size() samples of the mix, never beyond kLimit.
  void Mix(std::span<float> out);

  int sampleRate() const { return sampleRate_; }
  // Voices still sounding, fading ones included.
  std::size_t activeVoices() const { return voices_.size(); }

  static constexpr float kRampSeconds = 0.005f;
  static constexpr float kLimit = 0.891f;  // -1 dBFS: headroom for the device's own rounding
  static constexpr float kReleaseSeconds = 0.15f;

 protected:
  virtual void Consume(std::span<const float> block) {}

 private:
  struct Voice {
    VoiceId id = 0;
    AudioClipPtr clip;
    double position = 0;  // in clip samples
    float pitch = 1;
    float volume = 1;
    float gain = 0;  // the gain reached so far, ramping towards the target
    bool loop = false;
    bool paused = false;
    bool stopping = false;
    bool finished = false;
  };

  Voice* Find(VoiceId voice);
  static float SampleAt(const Voice& v, const std::vector<float>& samples);

  int sampleRate_;
  float rampStep_;
  float listener_ = 1;
  float listenerGain_ = 1;
  float limiterGain_ = 1;
  float releaseStep_;
  double owedSamples_ = 0;
  std::vector<Voice> voices_;
  std::vector<float> block_;
};

}  // namespace engine
