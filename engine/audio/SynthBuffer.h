#pragma once
// The workbench the synthesiser draws its sounds on: a mono sample buffer plus the few
// instruments and effects the recipes are made of (tones built from partials, filtered noise,
// filters, a small room reverb, edge fades, normalising).
//
// A circular buffer is for loops: whatever runs past the end (a note's tail, a reverb's decay)
// wraps round to the start, and filters are primed with one lap before the lap that is kept,
// so the last sample flows into the first with no seam.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

struct SynthEnvelope {
  float attack = 0.005f;  // seconds of smooth rise
  float decay = 0.2f;     // time constant of the fall from full level to sustain
  float sustain = 0;      // level held until the release
  float release = 0.05f;  // seconds from the release point to exact silence
};

// One sine of a tone, as a multiple of the tone's frequency.
struct SynthPartial {
  float ratio = 1;
  float amp = 1;
  float decay = 0;  // extra fall per second, so bright overtones die before the fundamental
};

struct SynthTone {
  double start = 0;        // seconds
  double hold = 0.2;       // seconds from the start to the release
  float freq = 440;        // Hz
  float freqEnd = 0;       // glide target (0: no glide)
  float glideTime = 0;     // seconds to reach freqEnd (0: over the whole hold)
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // fraction of the frequency
  float vibratoDelay = 0;  // seconds before the vibrato fades in
  float amp = 1;
  float phase = 0;  // starting phase of every partial, 0..1
  SynthEnvelope env;
  std::vector<SynthPartial> partials{SynthPartial{}};
};

struct SynthNoise {
  enum class Filter { Lowpass, Bandpass, Highpass };
  double start = 0;
  double hold = 0.1;
  float amp = 1;
  SynthEnvelope env;
  Filter filter = Filter::Lowpass;
  float cutoff = 2000;  // Hz
  float cutoffEnd = 0;  // exponential sweep target (0: none)
  float sweepTime = 0;  // seconds to reach cutoffEnd (0: over the whole hold)
  float q = 0.707f;
  std::uint32_t seed = 1;
  // When set, these replace the envelope and the sweep (t in seconds from the start).
  std::function<float(double)> level;
  std::function<float(double)> cutoffAt;
};

class SynthBuffer {
 public:
  explicit SynthBuffer(double seconds, bool circular = false,
                       int sampleRate = AudioClip::kDefaultSampleRate);

  int sampleRate() const { return sampleRate_; }
  std::size_t size() const { return samples_.size(); }
  bool circular() const { return circular_; }
  double seconds() const { return static_cast<double>(samples_.size()) / sampleRate_; }
  const std::vector<float>& samples() const { return samples_; }
  float* data() { return samples_.data(); }

  // Mixes value in at index; past either end it wraps (circular) or is dropped.
  void Add(std::int64_t index, float value);

  void AddTone(const SynthTone& tone);
  void AddNoise(const SynthNoise& noise);
  // Mixes another buffer in, starting at the given second.
  void AddBuffer(const SynthBuffer& other, double start, float gain = 1);

  void Lowpass(float cutoff);
  void Highpass(float cutoff);
  // A small room: wet is the share of reverberated sound mixed in, room 0..1 its size.
  void Reverb(float wet, float room = 0.75f, float damping = 0.4f);
  // Raised-cosine fades, so a one-shot starts and ends at exact silence.
  void FadeEdges(float inSeconds, float outSeconds);
  // Scales the buffer so that its largest sample is peak.
  void Normalise(float peak);

  std::vector<float> Take() { return std::move(samples_); }

 private:
  // Runs fn over every sample in order; for a circular buffer a first lap only primes the
  // state fn carries.
  template <class Fn>
  void Process(Fn&& fn);

  int sampleRate_;
  bool circular_;
  std::vector<float> samples_;
};

}  // namespace engine
