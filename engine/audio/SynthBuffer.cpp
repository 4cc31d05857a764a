#include "engine/audio/SynthBuffer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Sine by table: the recipes draw tens of millions of partial samples, and a linearly
// interpolated 4096-entry table is far below audibility in error. Phases are 32-bit fixed
// point (a full cycle is 2^32), so they wrap for free.
constexpr int kTableBits = 12;
constexpr int kTableSize = 1 << kTableBits;
constexpr int kFracBits = 32 - kTableBits;
constexpr float kFracScale = 1.f / static_cast<float>(1u << kFracBits);
constexpr double kCycle = 4294967296.0;

const std::array<float, kTableSize + 1>& SineTable() {
  static const auto table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i)
      t[i] = static_cast<float>(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table;
}

inline float SineAt(const float* table, std::uint32_t phase) {
  const std::uint32_t i = phase >> kFracBits;
  const float f = static_cast<float>(phase & ((1u << kFracBits) - 1)) * kFracScale;
  return table[i] + (table[i + 1] - table[i]) * f;
}

inline std::uint32_t PhaseStep(double cyclesPerSample) {
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(cyclesPerSample * kCycle));
}

// phase in cycles, any value.
inline float Sine(double phase) {
  const double wrapped = phase - std::floor(phase);
  return SineAt(SineTable().data(),
                static_cast<std::uint32_t>(static_cast<std::int64_t>(wrapped * kCycle)));
}

// xorshift32: small, fast and the same on every platform, so a recipe never changes.
class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ / 2147483647.5 - 1.0);
  }

 private:
  std::uint32_t state_;
};

// Topology-preserving state-variable filter: stays stable while its cutoff sweeps.
class StateVariableFilter {
 public:
  void Set(float cutoff, float q, int sampleRate) {
    const double fc = std::clamp(static_cast<double>(cutoff), 10.0, sampleRate * 0.49);
    const double g = std::tan(std::numbers::pi * fc / sampleRate);
    k_ = 1.0 / std::max(0.05, static_cast<double>(q));
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  float Run(float in, SynthNoise::Filter mode) {
    const double v3 = in - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode) {
      case SynthNoise::Filter::Lowpass: return static_cast<float>(v2);
      case SynthNoise::Filter::Bandpass:
        return static_cast<float>(v1 * k_);  // unity gain at the centre
      case SynthNoise::Filter::Highpass: return static_cast<float>(in - k_ * v1 - v2);
    }
    return 0;
  }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  double ic1_ = 0, ic2_ = 0;
};

double ReleaseLength(const SynthEnvelope& env) { return std::max(0.001f, env.release); }

// The envelope sample by sample, with the exponentials kept as running products: the same
// curve as EnvelopeAt without an exp() per sample.
class EnvelopeRunner {
 public:
  EnvelopeRunner(const SynthEnvelope& env, double hold, int sampleRate)
      : env_(env),
        dt_(1.0 / sampleRate),
        attackSamples_(static_cast<std::int64_t>(env.attack * sampleRate)),
        holdSamples_(static_cast<std::int64_t>(hold * sampleRate)),
        releaseSamples_(
            std::max<std::int64_t>(1, static_cast<std::int64_t>(ReleaseLength(env) * sampleRate))),
        decayStep_(std::exp(-dt_ / std::max(1e-4f, env.decay))),
        releaseStep_(std::exp(-3.0 / static_cast<double>(releaseSamples_))) {}

  float Next() {
    const std::int64_t i = i_++;
    if (i < holdSamples_) {
      if (i < attackSamples_) {
        const double x = static_cast<double>(i) / static_cast<double>(attackSamples_);
        const double s = std::sin(std::numbers::pi / 2 * x);
        level_ = s * s;
      } else {
        level_ = env_.sustain + (1.0 - env_.sustain) * decay_;
        decay_ *= decayStep_;
      }
      return static_cast<float>(level_);
    }
    const std::int64_t r = i - holdSamples_;
    if (r >= releaseSamples_) return 0;
    const double x = static_cast<double>(r) / static_cast<double>(releaseSamples_);
    const double out = level_ * release_ * (1 - x);
    release_ *= releaseStep_;
    return static_cast<float>(out);
  }

 private:
  SynthEnvelope env_;
  double dt_;
  std::int64_t attackSamples_, holdSamples_, releaseSamples_;
  double decayStep_, releaseStep_;
  std::int64_t i_ = 0;
  double level_ = 0;
  double decay_ = 1;
  double release_ = 1;
};

// Adds consecutive samples from a starting index, wrapping (circular) or dropping what falls
// outside, without a modulo per sample.
class Writer {
 public:
  Writer(SynthBuffer& b, std::int64_t first)
      : data_(b.data()), n_(static_cast<std::int64_t>(b.size())), circular_(b.circular()) {
    if (circular_) {
      at_ = first % n_;
      if (at_ < 0) at_ += n_;
    } else {
      at_ = first;
    }
  }
  void Put(float v) {
    if (circular_) {
      data_[at_] += v;
      if (++at_ == n_) at_ = 0;
    } else {
      if (at_ >= 0 && at_ < n_) data_[at_] += v;
      ++at_;
    }
  }

 private:
  float* data_;
  std::int64_t n_;
  bool circular_;
  std::int64_t at_ = 0;
};

}  // namespace

SynthBuffer::SynthBuffer(double seconds, bool circular, int sampleRate)
    : sampleRate_(sampleRate),
      circular_(circular),
      samples_(static_cast<std::size_t>(std::max(1.0, std::round(seconds * sampleRate))), 0.f) {}

template <class Fn>
void SynthBuffer::Process(Fn&& fn) {
  float* data = samples_.data();
  const std::size_t n = samples_.size();
  if (circular_)
    for (std::size_t i = 0; i < n; ++i) fn(data[i]);
  for (std::size_t i = 0; i < n; ++i) data[i] = fn(data[i]);
}

void SynthBuffer::Add(std::int64_t index, float value) {
  const auto n = static_cast<std::int64_t>(samples_.size());
  if (circular_) {
    index %= n;
    if (index < 0) index += n;
  } else if (index < 0 || index >= n) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

void SynthBuffer::AddTone(const SynthTone& tone) {
  const double sr = sampleRate_;
  const double length = tone.hold + ReleaseLength(tone.env);
  const auto first = static_cast<std::int64_t>(std::llround(tone.start * sr));
  const auto count = static_cast<std::int64_t>(length * sr);
  const double glide = tone.glideTime > 0 ? tone.glideTime : std::max(1e-3, tone.hold);
  const double glideRatio = tone.freqEnd > 0 ? static_cast<double>(tone.freqEnd) / tone.freq : 1.0;
  const bool steady = glideRatio == 1.0 && tone.vibratoDepth <= 0;
  const double nyquist = sr * 0.45;

  // Running state per partial; plain arrays keep the inner loop cheap in debug builds too.
  constexpr std::size_t kMaxPartials = 16;
  double ratio[kMaxPartials];
  float amp[kMaxPartials], fall[kMaxPartials];
  std::uint32_t phase[kMaxPartials], step[kMaxPartials];
  std::size_t n = 0;
  const double maxFreq = tone.freq * std::max(1.0, glideRatio) * (1 + tone.vibratoDepth);
  for (const SynthPartial& p : tone.partials) {
    if (n == kMaxPartials || maxFreq * p.ratio >= nyquist) continue;
    ratio[n] = p.ratio;
    amp[n] = p.amp;
    fall[n] = static_cast<float>(std::exp(-static_cast<double>(p.decay) / sr));
    phase[n] = PhaseStep(tone.phase * p.ratio);
    step[n] = PhaseStep(tone.freq * p.ratio / sr);
    ++n;
  }

  const float* table = SineTable().data();
  EnvelopeRunner env(tone.env, tone.hold, sampleRate_);
  Writer out(*this, first);
  for (std::int64_t i = 0; i < count; ++i) {
    if (!steady) {
      const double t = static_cast<double>(i) / sr;
      double f = tone.freq;
      if (glideRatio != 1.0) f *= std::pow(glideRatio, std::min(1.0, t / glide));
      if (tone.vibratoDepth > 0 && t > tone.vibratoDelay) {
        const double fadeIn = std::min(1.0, (t - tone.vibratoDelay) / 0.3);
        f *= 1 + tone.vibratoDepth * fadeIn * Sine(tone.vibratoRate * t);
      }
      for (std::size_t p = 0; p < n; ++p) step[p] = PhaseStep(f * ratio[p] / sr);
    }
    const float level = env.Next() * tone.amp;
    float sum = 0;
    for (std::size_t p = 0; p < n; ++p) {
      sum += amp[p] * SineAt(table, phase[p]);
      phase[p] += step[p];
      amp[p] *= fall[p];
    }
    out.Put(sum * level);
  }
}

void SynthBuffer::AddNoise(const SynthNoise& noise) {
  const double sr = sampleRate_;
  const double length = noise.hold + ReleaseLength(noise.env);
  const auto first = static_cast<std::int64_t>(std::llround(noise.start * sr));
  const auto count = static_cast<std::int64_t>(length * sr);
  const double sweep = noise.sweepTime > 0 ? noise.sweepTime : std::max(1e-3, noise.hold);
  NoiseSource source(noise.seed);
  StateVariableFilter filter;
  EnvelopeRunner env(noise.env, noise.hold, sampleRate_);
  Writer out(*this, first);
  for (std::int64_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sr;
    // The cutoff moves slowly against the sample rate; setting it every 8 samples is plenty.
    if ((i & 7) == 0) {
      double c = noise.cutoff;
      if (noise.cutoffAt) c = noise.cutoffAt(t);
      else if (noise.cutoffEnd > 0)
        c = noise.cutoff * std::pow(noise.cutoffEnd / noise.cutoff, std::min(1.0, t / sweep));
      filter.Set(static_cast<float>(c), noise.q, sampleRate_);
    }
    const float shape = env.Next();
    const float level = noise.level ? noise.level(t) : shape;
    out.Put(filter.Run(source.Next(), noise.filter) * level * noise.amp);
  }
}

void SynthBuffer::AddBuffer(const SynthBuffer& other, double start, float gain) {
  const auto first = static_cast<std::int64_t>(std::llround(start * sampleRate_));
  for (std::size_t i = 0; i < other.size(); ++i)
    Add(first + static_cast<std::int64_t>(i), other.samples_[i] * gain);
}

void SynthBuffer::Lowpass(float cutoff) {
  const float a = 1 - static_cast<float>(std::exp(-kTwoPi * cutoff / sampleRate_));
  float y = 0;
  Process([&](float x) { return y += a * (x - y); });
}

void SynthBuffer::Highpass(float cutoff) {
  const float a = 1 - static_cast<float>(std::exp(-kTwoPi * cutoff / sampleRate_));
  float low = 0;
  Process([&](float x) {
    low += a * (x - low);
    return x - low;
  });
}

void SynthBuffer::Reverb(float wet, float room, float damping) {
  // Parallel damped combs into series allpasses, with delays tuned for 44.1 kHz and scaled
  // for other rates.
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kAllpasses[] = {556, 441, 341, 225};
  const double scale = sampleRate_ / 44100.0;
  struct Line {
    std::vector<float> data;
    float* at = nullptr;
    float* end = nullptr;
    float store = 0;
  };
  std::vector<Line> combs, allpasses;
  auto make = [&](std::vector<Line>& lines, int delay) {
    Line& l = lines.emplace_back();
    l.data.assign(static_cast<std::size_t>(std::max(1.0, delay * scale)), 0.f);
    l.at = l.data.data();
    l.end = l.data.data() + l.data.size();
  };
  combs.reserve(std::size(kCombs));
  allpasses.reserve(std::size(kAllpasses));
  for (int d : kCombs) make(combs, d);
  for (int d : kAllpasses) make(allpasses, d);
  const float feedback = 0.7f + 0.28f * std::clamp(room, 0.f, 1.f);
  const float damp = std::clamp(damping, 0.f, 1.f);

  Process([&](float x) {
    const float in = x * 0.1f;
    float out = 0;
    for (Line& c : combs) {
      const float y = *c.at;
      c.store = y * (1 - damp) + c.store * damp;
      *c.at = in + c.store * feedback;
      if (++c.at == c.end) c.at = c.data.data();
      out += y;
    }
    for (Line& a : allpasses) {
      const float buffered = *a.at;
      *a.at = out + buffered * 0.5f;
      if (++a.at == a.end) a.at = a.data.data();
      out = buffered - out;
    }
    return x + out * wet;
  });
}

void SynthBuffer::FadeEdges(float inSeconds, float outSeconds) {
  const std::size_t n = samples_.size();
  auto fade = [](double x) {
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  };
  const auto fin = std::min(n, static_cast<std::size_t>(inSeconds * sampleRate_));
  for (std::size_t i = 0; i < fin; ++i) samples_[i] *= fade(static_cast<double>(i) / fin);
  const auto fout = std::min(n, static_cast<std::size_t>(outSeconds * sampleRate_));
  for (std::size_t i = 0; i < fout; ++i) samples_[n - 1 - i] *= fade(static_cast<double>(i) / fout);
}

void SynthBuffer::Normalise(float peak) {
  float top = 0;
  for (float s : samples_) top = std::max(top, std::abs(s));
  if (top <= 0) return;
  const float gain = peak / top;
  for (float& s : samples_) s *= gain;
}

}  // namespace engine
