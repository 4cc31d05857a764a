#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>

#include "engine/audio/SynthBuffer.h"

namespace engine {

namespace {

using Partials = std::vector<SynthPartial>;
using Filter = SynthNoise::Filter;

float Midi(double note) { return static_cast<float>(440.0 * std::pow(2.0, (note - 69.0) / 12.0)); }

// Small variations between repeated hits (clicks, droplets), so a ratchet does not sound
// like one sample copied; seeded per recipe.
class Jitter {
 public:
  explicit Jitter(std::uint32_t seed) : state_(seed) {}
  // Uniform in [lo, hi].
  float Range(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>((state_ >> 8) / 16777215.0);
  }
  std::uint32_t Seed() { return static_cast<std::uint32_t>(Range(1, 4e9f)); }

 private:
  std::uint32_t state_;
};

// Timbres, as partials: ratio to the fundamental, level, and how much faster it dies.
const Partials kSine{{1, 1, 0}};
const Partials kGlockenspiel{{1, 1, 0}, {2.76f, 0.32f, 7}, {5.4f, 0.12f, 14}, {8.93f, 0.04f, 24}};
const Partials kMarimba{{1, 1, 0}, {3.9f, 0.22f, 16}, {9.2f, 0.04f, 40}};
const Partials kElectricPiano{
    {1, 1, 0}, {2, 0.32f, 3}, {3, 0.1f, 6}, {4, 0.04f, 9}, {7, 0.025f, 28}};
const Partials kPad{{1, 1, 0}, {2, 0.16f, 0}, {3, 0.04f, 0}};
const Partials kBass{{1, 1, 0}, {2, 0.38f, 1.5f}, {3, 0.12f, 3}};
const Partials kHarp{{1, 1, 0}, {2, 0.3f, 5}, {3, 0.1f, 10}, {4, 0.04f, 16}};
const Partials kSoftSquare{{1, 1, 0}, {3, 0.14f, 0}, {5, 0.04f, 0}};
// Brass is two layers: a mellow body, and the bright overtones that flare at the attack.
const Partials kBrassBody{{1, 1, 0}, {2, 0.45f, 0}, {3, 0.18f, 0}};
const Partials kBrassBlare{{2, 0.5f, 0},  {3, 0.45f, 0}, {4, 0.36f, 0}, {5, 0.28f, 0}, {6, 0.2f, 0},
                           {7, 0.14f, 0}, {8, 0.1f, 0},  {9, 0.07f, 0}, {10, 0.05f, 0}};

SynthTone Tone(double start, double hold, float freq, float amp, SynthEnvelope env,
               const Partials& partials) {
  SynthTone t;
  t.start = start;
  t.hold = hold;
  t.freq = freq;
  t.amp = amp;
  t.env = env;
  t.partials = partials;
  return t;
}

// A struck note that rings out: the hold only marks where the remaining ring is cut short.
SynthTone Struck(double start, float freq, float amp, float ring, const Partials& partials) {
  return Tone(start, ring * 4, freq, amp, SynthEnvelope{0.002f, ring, 0, ring}, partials);
}

SynthNoise Noise(double start, double hold, float amp, SynthEnvelope env, Filter filter,
                 float cutoff, float q, std::uint32_t seed) {
  SynthNoise n;
  n.start = start;
  n.hold = hold;
  n.amp = amp;
  n.env = env;
  n.filter = filter;
  n.cutoff = cutoff;
  n.q = q;
  n.seed = seed;
  return n;
}

// A brass note: mellow body plus a flare of overtones at the attack.
void AddBrass(SynthBuffer& b, double start, double hold, float freq, float amp, float vibrato = 0) {
  SynthTone body =
      Tone(start, hold, freq, amp, SynthEnvelope{0.03f, 0.25f, 0.8f, 0.12f}, kBrassBody);
  SynthTone blare =
      Tone(start, hold, freq, amp * 0.8f, SynthEnvelope{0.045f, 0.12f, 0.25f, 0.1f}, kBrassBlare);
  for (SynthTone* t : {&body, &blare}) {
    t->vibratoDepth = vibrato;
    t->vibratoRate = 5.5f;
    t->vibratoDelay = 0.15f;
    b.AddTone(*t);
  }
}

// A water droplet: the short upward chirp of a bubble closing.
void AddDroplet(SynthBuffer& b, double start, float freq, float amp) {
  SynthTone t = Tone(start, 0.03, freq, amp, SynthEnvelope{0.002f, 0.012f, 0, 0.012f}, kSine);
  t.freqEnd = freq * 1.9f;
  t.glideTime = 0.03f;
  b.AddTone(t);
}

// Something hitting water: a noisy impact whose brightness falls away, the low "plop" of the
// cavity, a wash of bubbles and droplets falling back.
void AddSplash(SynthBuffer& b, double start, float size, Jitter& jitter) {
  SynthNoise impact = Noise(start, 0.5, size, SynthEnvelope{0.003f, 0.11f, 0, 0.25f},
                            Filter::Lowpass, 6500, 0.8f, jitter.Seed());
  impact.cutoffEnd = 450;
  impact.sweepTime = 0.45f;
  b.AddNoise(impact);

  SynthNoise wash = Noise(start + 0.02, 0.4, size * 0.35f, SynthEnvelope{0.03f, 0.22f, 0, 0.3f},
                          Filter::Bandpass, 1100, 1.2f, jitter.Seed());
  wash.cutoffEnd = 650;
  b.AddNoise(wash);

  const float plopFreq = 380 * (1.2f - 0.2f * size);  // a bigger splash plops lower
  SynthTone plop =
      Tone(start, 0.08, plopFreq, size * 0.55f, SynthEnvelope{0.002f, 0.045f, 0, 0.05f}, kSine);
  plop.freqEnd = 110;
  plop.glideTime = 0.07f;
  b.AddTone(plop);

  const int drops = 4 + static_cast<int>(size * 5);
  for (int i = 0; i < drops; ++i) {
    const double at = start + 0.07 + 0.55 * (i + jitter.Range(0, 0.8f)) / drops;
    AddDroplet(b, at, jitter.Range(700, 1700),
               size * jitter.Range(0.08f, 0.2f) * (1 - 0.5f * i / drops));
  }
}

// A constant bed of filtered noise all round a loop: it starts a little before zero and its
// ends cross-fade over the seam (equal power, as the two ends are unrelated noise).
void AddNoiseBed(SynthBuffer& b, SynthNoise noise, std::function<float(double)> level,
                 double crossfade = 0.03) {
  const double length = b.seconds();
  noise.start = -crossfade;
  noise.hold = length + crossfade;
  noise.env.release = 0.001f;
  noise.level = [=](double t) {
    double w = 1;
    if (t < crossfade) w = std::sin(std::numbers::pi / 2 * t / crossfade);
    else if (t > length)
      w = std::cos(std::numbers::pi / 2 * std::min(1.0, (t - length) / crossfade));
    return static_cast<float>(w) * level(t - crossfade);
  };
  b.AddNoise(noise);
}

// ---------------------------------------------------------------------------------------------
// The recipes.

std::vector<float> Splash(double seconds) {
  SynthBuffer b(seconds);
  Jitter jitter(11);
  AddSplash(b, 0.005, 1.0f, jitter);
  b.Highpass(60);
  b.FadeEdges(0.002f, 0.05f);
  b.Normalise(0.85f);
  return b.Take();
}

std::vector<float> FishOut(double seconds) {
  SynthBuffer b(seconds);
  Jitter jitter(12);
  AddSplash(b, 0.005, 1.0f, jitter);
  AddSplash(b, 0.17, 0.7f, jitter);
  AddSplash(b, 0.38, 0.45f, jitter);
  b.Highpass(60);
  b.FadeEdges(0.002f, 0.08f);
  b.Normalise(0.85f);
  return b.Take();
}

std::vector<float> ReelClick(double seconds) {
  // Twelve clicks of the reel's ratchet over half a second, over the whirr of its gears.
  // Clicks sit half a spacing off the seam, so the loop joins between two of them.
  constexpr int kClicks = 12;
  SynthBuffer b(seconds, true);
  Jitter jitter(21);
  const double spacing = seconds / kClicks;
  for (int i = 0; i < kClicks; ++i) {
    const double at = (i + 0.5) * spacing + jitter.Range(-0.0015f, 0.0015f);
    const float hit = jitter.Range(0.8f, 1.0f);
    b.AddNoise(Noise(at, 0.004, hit, SynthEnvelope{0.0003f, 0.0012f, 0, 0.004f}, Filter::Bandpass,
                     3400 * jitter.Range(0.95f, 1.05f), 2.5f, jitter.Seed()));
    b.AddTone(Struck(at, 2350 * jitter.Range(0.98f, 1.02f), hit * 0.18f, 0.004f, kSine));
  }
  SynthNoise whirr = Noise(0, 0, 1, {}, Filter::Bandpass, 950, 0.9f, 22);
  AddNoiseBed(b, whirr, [=](double t) {
    // The whirr swells with each click: a rhythm of kClicks per loop keeps it periodic.
    return static_cast<float>(0.05 +
                              0.025 * std::cos(2 * std::numbers::pi * kClicks * t / seconds));
  });
  b.Highpass(120);
  b.Normalise(0.55f);
  return b.Take();
}

std::vector<float> Swipe(double seconds) {
  SynthBuffer b(seconds);
  auto shape = [](double t) {
    const double x = std::clamp(t / 0.36, 0.0, 1.0);
    const double s = std::sin(std::numbers::pi * std::pow(x, 0.65));  // quick rise, long fall
    return s * s;
  };
  SynthNoise air = Noise(0, seconds, 1, {}, Filter::Bandpass, 400, 2.2f, 31);
  air.level = [=](double t) { return static_cast<float>(shape(t)); };
  air.cutoffAt = [=](double t) {
    return static_cast<float>(380 * std::pow(3200.0 / 380, shape(t)));
  };
  b.AddNoise(air);
  SynthNoise body = Noise(0, seconds, 0.35f, {}, Filter::Lowpass, 700, 0.7f, 32);
  body.level = air.level;
  b.AddNoise(body);
  b.Highpass(80);
  b.FadeEdges(0.002f, 0.02f);
  b.Normalise(0.7f);
  return b.Take();
}

std::vector<float> Joy(double seconds) {
  // C major climbing to the octave, then the top rings with a soft chord under it.
  SynthBuffer b(seconds);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i)
    b.AddTone(Struck(0.01 + 0.085 * i, Midi(notes[i]), 0.5f, 0.22f, kMarimba));
  b.AddTone(Struck(0.35, Midi(84), 0.45f, 0.5f, kGlockenspiel));
  b.AddTone(Struck(0.35, Midi(88), 0.3f, 0.45f, kGlockenspiel));
  for (double n : {72.0, 76.0, 79.0})
    b.AddTone(Tone(0.34, 0.5, Midi(n), 0.13f, SynthEnvelope{0.02f, 0.35f, 0.2f, 0.45f}, kPad));
  b.Reverb(0.22f, 0.6f);
  b.Highpass(60);
  b.FadeEdges(0.002f, 0.15f);
  b.Normalise(0.8f);
  return b.Take();
}

std::vector<float> Reveal(double seconds) {
  // The landed fish held up: a breath of air rising, then a glockenspiel run up a G major
  // arpeggio over a soft swelling chord. It sits above the landing's marimba in pitch and
  // after it in time, so the two read as one moment rather than a clash.
  SynthBuffer b(seconds);
  SynthNoise air = Noise(0.0, 0.45, 0.18f, SynthEnvelope{0.3f, 0.15f, 0, 0.2f}, Filter::Bandpass,
                         1800, 1.4f, 51);
  air.cutoffAt = [](double t) { return static_cast<float>(900 + 5200 * std::min(t / 0.45, 1.0)); };
  b.AddNoise(air);
  const double run[] = {79, 83, 86, 91, 95};
  for (int i = 0; i < 5; ++i)
    b.AddTone(Struck(0.32 + 0.06 * i, Midi(run[i]), i == 4 ? 0.32f : 0.22f, 0.55f, kGlockenspiel));
  for (double n : {67.0, 71.0, 74.0})
    b.AddTone(Tone(0.3, 0.7, Midi(n), 0.12f, SynthEnvelope{0.12f, 0.4f, 0.4f, 0.5f}, kPad));
  b.Reverb(0.24f, 0.55f);
  b.Highpass(80);
  b.FadeEdges(0.002f, 0.25f);
  b.Normalise(0.7f);
  return b.Take();
}

std::vector<float> Sad(double seconds) {
  // Four muted-trombone notes stepping down by semitones; the last one sags and wavers.
  SynthBuffer b(seconds);
  const double notes[] = {62, 61, 60, 59};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    const double start = 0.01 + 0.38 * i;
    const double hold = last ? 0.75 : 0.28;
    SynthTone body = Tone(start, hold, Midi(notes[i]), 0.5f,
                          SynthEnvelope{0.04f, 0.2f, 0.75f, 0.12f}, kBrassBody);
    SynthTone wah = Tone(start, hold, Midi(notes[i]), 0.4f,
                         SynthEnvelope{0.07f, 0.11f, 0.15f, 0.1f}, kBrassBlare);
    for (SynthTone* t : {&body, &wah}) {
      t->freqEnd = t->freq * (last ? 0.975f : 0.995f);
      if (last) {
        t->vibratoRate = 5;
        t->vibratoDepth = 0.012f;
        t->vibratoDelay = 0.15f;
        t->env.release = 0.3f;
      }
      b.AddTone(*t);
    }
  }
  b.Lowpass(3500);
  b.Reverb(0.15f, 0.55f);
  b.Highpass(60);
  b.FadeEdges(0.002f, 0.1f);
  b.Normalise(0.75f);
  return b.Take();
}

std::vector<float> BiteAlarm(double seconds) {
  // Two rising beep pairs: the electronic bite alarm on the rod rest.
  SynthBuffer b(seconds);
  const double at[] = {0.005, 0.125, 0.4, 0.52};
  const float freq[] = {1568, 2093, 1568, 2093};
  for (int i = 0; i < 4; ++i)
    b.AddTone(Tone(at[i], 0.075, freq[i], 0.5f, SynthEnvelope{0.004f, 1, 1, 0.015f}, kSoftSquare));
  b.Reverb(0.1f, 0.4f);
  b.FadeEdges(0.002f, 0.05f);
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> GreatFish(double seconds) {
  // Ta-ta-ta-taa, ta-taaa: a brass call up to a held C major chord, with a timpani hit, a
  // cymbal and a glockenspiel sparkle on the chord.
  SynthBuffer b(seconds);
  const double kChord = 0.98;
  AddBrass(b, 0.01, 0.09, Midi(67), 0.35f);
  AddBrass(b, 0.14, 0.09, Midi(67), 0.35f);
  AddBrass(b, 0.27, 0.09, Midi(67), 0.35f);
  AddBrass(b, 0.40, 0.32, Midi(72), 0.4f);
  AddBrass(b, 0.78, 0.14, Midi(67), 0.33f);
  AddBrass(b, kChord, 1.2, Midi(72), 0.38f, 0.006f);
  AddBrass(b, kChord, 1.2, Midi(76), 0.26f, 0.006f);
  AddBrass(b, kChord, 1.2, Midi(79), 0.26f, 0.006f);
  AddBrass(b, kChord, 1.2, Midi(60), 0.3f);

  for (double at : {0.40, kChord}) {
    SynthTone boom = Tone(at, 0.5, 82, at == kChord ? 0.6f : 0.35f,
                          SynthEnvelope{0.003f, 0.28f, 0, 0.3f}, kBass);
    boom.freqEnd = 72;
    b.AddTone(boom);
  }
  b.AddNoise(Noise(kChord, 1.2, 0.12f, SynthEnvelope{0.004f, 0.45f, 0, 0.6f}, Filter::Highpass,
                   6000, 0.7f, 41));
  const double sparkle[] = {84, 88, 91, 96};
  for (int i = 0; i < 4; ++i)
    b.AddTone(Struck(kChord + 0.07 * i, Midi(sparkle[i]), 0.16f, 0.35f, kGlockenspiel));

  b.Lowpass(9000);
  b.Reverb(0.25f, 0.7f);
  b.Highpass(40);
  b.FadeEdges(0.002f, 0.3f);
  b.Normalise(0.85f);
  return b.Take();
}

std::vector<float> Coins(double seconds) {
  // A bright "ba-ding" and a few coins clinking onto the pile.
  SynthBuffer b(seconds);
  Jitter jitter(51);
  b.AddTone(Struck(0.005, Midi(83), 0.45f, 0.08f, kSoftSquare));
  b.AddTone(Tone(0.08, 0.12, Midi(88), 0.45f, SynthEnvelope{0.002f, 0.25f, 0, 0.45f}, kSoftSquare));
  const double clinks[] = {0.13, 0.21, 0.27, 0.4};
  for (double at : clinks) {
    b.AddTone(Struck(at, 2700 * jitter.Range(0.9f, 1.1f), 0.22f * jitter.Range(0.7f, 1.0f), 0.09f,
                     kGlockenspiel));
    b.AddNoise(Noise(at, 0.003, 0.25f, SynthEnvelope{0.0003f, 0.0015f, 0, 0.003f}, Filter::Highpass,
                     5000, 0.7f, jitter.Seed()));
  }
  b.Reverb(0.12f, 0.5f);
  b.Highpass(150);
  b.FadeEdges(0.002f, 0.1f);
  b.Normalise(0.7f);
  return b.Take();
}

std::vector<float> WheelRattle(double seconds) {
  // The plastic flapper of the prize wheel snapping over its pegs, eight to the loop; the
  // wheel's speed is the source's pitch. Snaps sit half a spacing off the seam.
  constexpr int kSnaps = 8;
  SynthBuffer b(seconds, true);
  Jitter jitter(61);
  for (int i = 0; i < kSnaps; ++i) {
    const double at = (i + 0.5) * seconds / kSnaps;
    const float hit = jitter.Range(0.85f, 1.0f);
    b.AddNoise(Noise(at, 0.006, hit, SynthEnvelope{0.0004f, 0.0025f, 0, 0.006f}, Filter::Bandpass,
                     2000 * jitter.Range(0.95f, 1.05f), 2.5f, jitter.Seed()));
    SynthTone tock = Struck(at, 900, hit * 0.35f, 0.006f, kSine);
    tock.freqEnd = 700;
    b.AddTone(tock);
    b.AddTone(Struck(at, 260, hit * 0.2f, 0.008f, kSine));
  }
  b.Highpass(80);
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> Click(double seconds) {
  SynthBuffer b(seconds);
  b.AddTone(Tone(0.002, 0.04, 1800, 0.8f, SynthEnvelope{0.0008f, 0.01f, 0, 0.01f},
                 {{1, 1, 0}, {2.3f, 0.3f, 30}}));
  b.AddNoise(Noise(0.002, 0.004, 0.25f, SynthEnvelope{0.0004f, 0.002f, 0, 0.004f}, Filter::Bandpass,
                   4500, 1, 71));
  b.FadeEdges(0.001f, 0.01f);
  b.Normalise(0.5f);
  return b.Take();
}

// Calm music for the menu and the lake: 8 bars at 80 beats a minute (24 s), soft pad chords,
// a walking bass, a quiet harp arpeggio, a brushed shaker and an electric-piano melody.
// The last chord leads back to the first, and the whole is rendered round a circle, so the
// loop has no seam.
constexpr double kMusicBeat = 0.75;
constexpr int kMusicBars = 8;
constexpr double kMusicSeconds = kMusicBars * 4 * kMusicBeat;

std::vector<float> Music(double seconds) {
  constexpr double kBeat = kMusicBeat;
  constexpr int kBars = kMusicBars;
  constexpr double kBar = 4 * kBeat;

  struct Chord {
    std::vector<double> pad;  // also the arpeggio's notes
    double root;
    double fifth;
  };
  const Chord chords[kBars] = {
      {{60, 64, 67, 71}, 48, 55},  // Cmaj7
      {{57, 60, 64, 67}, 45, 52},  // Am7
      {{53, 57, 60, 64}, 41, 48},  // Fmaj7
      {{55, 59, 62, 67}, 43, 50},  // G
      {{60, 64, 67, 71}, 48, 55},  // Cmaj7
      {{52, 55, 59, 62}, 40, 47},  // Em7
      {{53, 57, 60, 64}, 41, 48},  // Fmaj7
      {{55, 60, 62, 65}, 43, 50},  // G7sus4, resolving to G7 halfway
  };

  SynthBuffer pad(seconds, true);
  SynthBuffer rest(seconds, true);
  Jitter jitter(81);

  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = chords[bar];
    const double t0 = bar * kBar;
    for (double n : c.pad) {
      for (float detune : {0.9965f, 1.0035f}) {
        SynthTone t = Tone(t0, kBar - 0.1, Midi(n) * detune, 0.055f,
                           SynthEnvelope{0.6f, 1.0f, 0.75f, 1.1f}, kPad);
        t.phase = jitter.Range(0, 1);
        pad.AddTone(t);
      }
    }
    if (bar == kBars - 1)  // the suspension resolves: C4 down to B3
      pad.AddTone(Tone(t0 + 2 * kBeat, 2 * kBeat - 0.1, Midi(59), 0.09f,
                       SynthEnvelope{0.3f, 1, 0.75f, 1.0f}, kPad));

    const SynthEnvelope bassEnv{0.012f, 0.7f, 0.45f, 0.15f};
    rest.AddTone(Tone(t0, 1.9 * kBeat, Midi(c.root), 0.3f, bassEnv, kBass));
    rest.AddTone(Tone(t0 + 2 * kBeat, 0.9 * kBeat, Midi(c.fifth), 0.24f, bassEnv, kBass));
    rest.AddTone(Tone(t0 + 3 * kBeat, 0.9 * kBeat, Midi(c.root), 0.26f, bassEnv, kBass));

    const int arp[8] = {0, 2, 1, 3, 2, 1, 3, 2};
    for (int i = 0; i < 8; ++i) {
      const float accent = i % 2 == 0 ? 1.0f : 0.75f;
      rest.AddTone(Struck(t0 + i * kBeat / 2, Midi(c.pad[arp[i]]), 0.05f * accent, 0.28f, kHarp));
      // Brush on the off-beats, lighter on the others.
      const SynthEnvelope brush{0.002f, 0.018f, 0, 0.03f};
      rest.AddNoise(Noise(t0 + i * kBeat / 2, 0.01, i % 2 ? 0.03f : 0.015f, brush, Filter::Highpass,
                          7000, 0.7f, jitter.Seed()));
    }
  }

  // The melody, in beats from the top of the loop: {beat, length in beats, note, level}.
  struct MelodyNote {
    double beat, length, note;
    float level;
  };
  const MelodyNote melody[] = {
      {0, 1, 76, 1.0f},     {1, 0.5, 79, 0.8f},    {1.5, 0.5, 81, 0.8f}, {2, 2, 79, 0.9f},
      {4, 1, 76, 1.0f},     {5, 1, 72, 0.8f},      {6, 1.5, 74, 0.85f},  {7.5, 0.5, 76, 0.7f},
      {8, 1.5, 72, 1.0f},   {9.5, 0.5, 69, 0.7f},  {10, 1, 72, 0.8f},    {11, 1, 76, 0.8f},
      {12, 2, 74, 1.0f},    {14, 1, 71, 0.75f},    {15, 1, 74, 0.8f},    {16, 1, 76, 1.0f},
      {17, 0.5, 79, 0.8f},  {17.5, 0.5, 81, 0.8f}, {18, 1, 84, 0.95f},   {19, 1, 83, 0.8f},
      {20, 1.5, 79, 1.0f},  {21.5, 0.5, 76, 0.7f}, {22, 1, 74, 0.8f},    {23, 1, 76, 0.8f},
      {24, 1, 81, 1.0f},    {25, 1, 79, 0.8f},     {26, 1, 76, 0.85f},   {27, 1, 72, 0.8f},
      {28, 1.5, 77, 0.95f}, {29.5, 0.5, 76, 0.7f}, {30, 2, 74, 0.85f},
  };
  for (const MelodyNote& m : melody) {
    SynthTone t = Tone(m.beat * kBeat, m.length * kBeat * 0.92, Midi(m.note), 0.2f * m.level,
                       SynthEnvelope{0.006f, 0.5f, 0.3f, 0.35f}, kElectricPiano);
    t.vibratoRate = 4.5f;
    t.vibratoDepth = 0.0025f;
    t.vibratoDelay = 0.35f;
    rest.AddTone(t);
  }

  pad.Lowpass(1800);
  rest.AddBuffer(pad, 0);
  rest.Highpass(35);
  rest.Reverb(0.35f, 0.8f, 0.5f);
  rest.Lowpass(9000);
  rest.Normalise(0.7f);
  return rest.Take();
}

// ---- Ambience: a bed per location, each a seamless loop under the game's own sounds. --------
// Swells repeat a whole number of times a loop and calls sit away from the seam, so the
// loop is not heard as one.
constexpr double kAmbienceSeconds = 8;

float Swell(double t, double length, int times, float depth) {
  const double s = std::sin(std::numbers::pi * times * t / length);
  return static_cast<float>(1 - depth + depth * s * s);
}

// A small bird: a few quick upward chirps.
void AddBirdCall(SynthBuffer& b, double start, float pitch, int chirps, Jitter& jitter) {
  for (int i = 0; i < chirps; ++i) {
    const float f = pitch * jitter.Range(0.92f, 1.08f);
    SynthTone t = Tone(start + i * 0.11, 0.06, f, jitter.Range(0.05f, 0.09f),
                       SynthEnvelope{0.004f, 0.03f, 0, 0.03f}, {{1, 1, 0}, {2, 0.15f, 10}});
    t.freqEnd = f * 1.35f;
    t.glideTime = 0.06f;
    b.AddTone(t);
  }
}

std::vector<float> AmbienceLake(double seconds) {
  // Small waves lapping at the shore, a droplet now and then, birds in the reeds.
  SynthBuffer b(seconds, true);
  Jitter jitter(81);
  AddNoiseBed(b, Noise(0, seconds, 0.3f, {}, Filter::Lowpass, 650, 0.7f, jitter.Seed()),
              [seconds](double t) { return Swell(t, seconds, 4, 0.6f); });
  for (int i = 0; i < 6; ++i)
    AddDroplet(b, jitter.Range(0.3f, 7.6f), jitter.Range(600, 1300), 0.04f);
  AddBirdCall(b, 1.3, 3100, 3, jitter);
  AddBirdCall(b, 5.1, 2700, 4, jitter);
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> AmbienceWinter(double seconds) {
  // Wind over the ice, rising and falling, and the ice's own low creaks.
  SynthBuffer b(seconds, true);
  Jitter jitter(83);
  AddNoiseBed(b, Noise(0, seconds, 0.35f, {}, Filter::Bandpass, 420, 0.8f, jitter.Seed()),
              [seconds](double t) { return Swell(t, seconds, 2, 0.7f); });
  AddNoiseBed(b, Noise(0, seconds, 0.08f, {}, Filter::Bandpass, 1300, 4, jitter.Seed()),
              [seconds](double t) { return Swell(t + 1.0, seconds, 2, 0.9f); });
  for (const double at : {2.4, 6.2}) {
    SynthTone creak =
        Tone(at, 0.5, jitter.Range(150, 210), 0.12f, SynthEnvelope{0.05f, 0.3f, 0.2f, 0.2f},
             {{1, 1, 0}, {2.7f, 0.3f, 4}, {4.1f, 0.15f, 8}});
    creak.freqEnd = creak.freq * 0.6f;
    b.AddTone(creak);
  }
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> AmbienceForest(double seconds) {
  // Leaves in a breeze and a wood full of birds.
  SynthBuffer b(seconds, true);
  Jitter jitter(87);
  AddNoiseBed(b, Noise(0, seconds, 0.18f, {}, Filter::Bandpass, 2400, 0.6f, jitter.Seed()),
              [seconds](double t) { return Swell(t, seconds, 3, 0.5f); });
  AddNoiseBed(b, Noise(0, seconds, 0.12f, {}, Filter::Lowpass, 300, 0.7f, jitter.Seed()),
              [](double) { return 1.f; });
  const double calls[] = {0.7, 2.2, 3.6, 4.9, 6.6};
  for (const double at : calls)
    AddBirdCall(b, at, jitter.Range(2300, 3600), 2 + static_cast<int>(jitter.Range(0, 3)), jitter);
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> AmbienceBoat(double seconds) {
  // Open water: slow swells against the hull and a gull far off.
  SynthBuffer b(seconds, true);
  Jitter jitter(89);
  AddNoiseBed(b, Noise(0, seconds, 0.35f, {}, Filter::Lowpass, 420, 0.7f, jitter.Seed()),
              [seconds](double t) { return Swell(t, seconds, 2, 0.75f); });
  for (const double at : {1.8, 2.25}) {
    SynthTone gull = Tone(at, 0.28, 1500, 0.07f, SynthEnvelope{0.02f, 0.2f, 0.3f, 0.08f},
                          {{1, 1, 0}, {2, 0.45f, 2}, {3, 0.2f, 4}});
    gull.freqEnd = 950;
    gull.glideTime = 0.28f;
    b.AddTone(gull);
  }
  b.Normalise(0.6f);
  return b.Take();
}

// ---- Line warnings: heard while the tension is outside its band. ----------------------------

std::vector<float> TensionHigh(double seconds) {
  // The line straining: a tight, rising creak that loops while the tension is too high.
  SynthBuffer b(seconds, true);
  SynthTone strain = Tone(0, seconds, 520, 0.3f, SynthEnvelope{0.001f, 10, 1, 0.001f},
                          {{1, 1, 0}, {2, 0.5f, 0}, {3, 0.3f, 0}});
  strain.vibratoRate = 14;
  strain.vibratoDepth = 0.03f;
  b.AddTone(strain);
  AddNoiseBed(b, Noise(0, seconds, 0.15f, {}, Filter::Bandpass, 3000, 3, 91),
              [seconds](double t) { return Swell(t, seconds, 4, 1.f); });
  b.Normalise(0.6f);
  return b.Take();
}

std::vector<float> TensionLow(double seconds) {
  // Slack line: soft low knocks, like a loose line slapping the rod.
  SynthBuffer b(seconds);
  for (int i = 0; i < 2; ++i)
    b.AddTone(Struck(0.01 + i * 0.16, 180 - i * 30.f, 0.5f, 0.05f, {{1, 1, 0}, {2.4f, 0.3f, 20}}));
  b.FadeEdges(0.001f, 0.05f);
  b.Normalise(0.6f);
  return b.Take();
}

struct Recipe {
  const char* name;
  double seconds;
  bool loop;
  std::vector<float> (*make)(double seconds);
};

const Recipe kRecipes[] = {
    {"splash", 0.85, false, Splash},
    {"fishOut", 1.4, false, FishOut},
    {"reelClick", 0.5, true, ReelClick},
    {"swipe", 0.42, false, Swipe},
    {"joy", 1.8, false, Joy},
    {"reveal", 1.9, false, Reveal},
    {"sad", 2.3, false, Sad},
    {"biteAlarm", 0.85, false, BiteAlarm},
    {"greatFish", 3.2, false, GreatFish},
    {"coins", 1.1, false, Coins},
    {"wheelRattle", 0.5, true, WheelRattle},
    {"click", 0.09, false, Click},
    {"music", kMusicSeconds, true, Music},
    {"ambienceLake", kAmbienceSeconds, true, AmbienceLake},
    {"ambienceWinter", kAmbienceSeconds, true, AmbienceWinter},
    {"ambienceForest", kAmbienceSeconds, true, AmbienceForest},
    {"ambienceBoat", kAmbienceSeconds, true, AmbienceBoat},
    {"tensionHigh", 0.6, true, TensionHigh},
    {"tensionLow", 0.4, false, TensionLow},
};

const Recipe* FindRecipe(std::string_view name) {
  for (const Recipe& r : kRecipes)
    if (name == r.name) return &r;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& Synth::Recipes() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Recipe& r : kRecipes) out.emplace_back(r.name);
    return out;
  }();
  return names;
}

bool Synth::IsLoop(std::string_view recipe) {
  const Recipe* r = FindRecipe(recipe);
  return r && r->loop;
}

AudioClipPtr Synth::Make(std::string_view recipe) {
  const Recipe* r = FindRecipe(recipe);
  if (!r) return nullptr;
  const double samples = std::round(r->seconds * AudioClip::kDefaultSampleRate);
  const auto count = static_cast<std::size_t>(std::max(1.0, samples));
  return std::make_shared<const AudioClip>(r->name, count, [r] { return r->make(r->seconds); });
}

AudioClipPtr Synth::Shared(std::string_view recipe) {
  // Process-wide because clips are immutable and the same for every engine context: tests
  // that build many contexts render the music once.
  static std::mutex mutex;
  static std::map<std::string, AudioClipPtr, std::less<>> made;
  std::lock_guard lock(mutex);
  if (auto it = made.find(recipe); it != made.end()) return it->second;
  AudioClipPtr clip = Make(recipe);
  if (clip) made.emplace(std::string(recipe), clip);
  return clip;
}

}  // namespace engine
