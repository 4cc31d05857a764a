#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/MixerAudioBackend.h"

using engine::AudioClip;
using engine::MixerAudioBackend;
using engine::VoiceParams;

namespace {

// Collects everything the mixer renders.
class CapturingMixer : public MixerAudioBackend {
 public:
  std::vector<float> out;

 protected:
  void Consume(std::span<const float> block) override {
    out.insert(out.end(), block.begin(), block.end());
  }
};

engine::AudioClipPtr Constant(float seconds, float value) {
  return std::make_shared<const AudioClip>(
      "dc",
      std::vector<float>(static_cast<std::size_t>(seconds * AudioClip::kDefaultSampleRate), value));
}

TEST(MixerAudioBackend, RendersRealTimeExactlyAcrossFrames) {
  CapturingMixer m;
  for (int i = 0; i < 60; ++i) m.Advance(1.0 / 60);
  EXPECT_EQ(m.out.size(), 44100u) << "fractions of a sample carry over between frames";
}

TEST(MixerAudioBackend, PitchSetsHowFastAClipRunsOut) {
  CapturingMixer m;
  m.Start(1, Constant(1, 0.5f), VoiceParams{0, 2, 1, false});
  m.Advance(0.49);
  EXPECT_EQ(m.activeVoices(), 1u);
  EXPECT_FLOAT_EQ(m.out.back(), 0.5f);
  m.Advance(0.02);
  EXPECT_EQ(m.activeVoices(), 0u) << "a 1 s clip at pitch 2 is done after 0.5 s";
  EXPECT_FLOAT_EQ(m.out.back(), 0.f);

  m.Start(2, Constant(0.1f, 0.5f), VoiceParams{0, 1, 1, true});
  m.Advance(1);
  EXPECT_EQ(m.activeVoices(), 1u) << "a loop keeps going";
}

TEST(MixerAudioBackend, VoicesSumAndVolumesScale) {
  CapturingMixer m;
  m.Start(1, Constant(1, 0.4f), VoiceParams{0, 1, 0.5f, false});
  m.Start(2, Constant(1, 0.2f), VoiceParams{0, 1, 1, false});
  m.SetListenerVolume(0.5f);
  m.Advance(0.1);
  EXPECT_NEAR(m.out.back(), (0.4f * 0.5f + 0.2f) * 0.5f, 1e-5);
}

TEST(MixerAudioBackend, OverlappingSoundsAreLimitedBelowFullScaleAndRecover) {
  CapturingMixer m;
  m.Start(1, Constant(1, 0.6f), VoiceParams{0, 1, 1, false});
  m.Start(2, Constant(1, -0.2f), VoiceParams{0, 1, 1, false});
  m.Advance(0.1);
  EXPECT_NEAR(m.out.back(), 0.4f, 1e-5) << "a quiet mix passes untouched";
  m.Start(3, Constant(0.2f, 0.9f), VoiceParams{0, 1, 1, false});
  m.Start(4, Constant(0.2f, 0.9f), VoiceParams{0, 1, 1, false});
  m.Advance(0.1);
  float peak = 0;
  for (float v : m.out) peak = std::max(peak, std::abs(v));
  EXPECT_LE(peak, MixerAudioBackend::kLimit) << "2.2 of summed signal never clips";
  EXPECT_NEAR(m.out.back(), MixerAudioBackend::kLimit, 1e-4)
      << "the loud part is held at the limit";
  // Once the loud voices end, the gain recovers within its release time.
  m.Advance(0.1 + MixerAudioBackend::kReleaseSeconds);
  EXPECT_NEAR(m.out.back(), 0.4f, 1e-4);
}

TEST(MixerAudioBackend, StoppingFadesInsteadOfClicking) {
  CapturingMixer m;
  m.Start(1, Constant(1, 0.8f), VoiceParams{0, 1, 1, false});
  m.Advance(0.1);
  m.Stop(1);
  m.SetVolume(1, 0.2f);  // a voice being stopped takes no more changes
  m.Advance(0.1);
  const float maxStep = 0.8f / (MixerAudioBackend::kRampSeconds * 44100) + 1e-5f;
  for (std::size_t i = 1; i < m.out.size(); ++i)
    ASSERT_LE(std::abs(m.out[i] - m.out[i - 1]), maxStep) << i;
  EXPECT_EQ(m.out.back(), 0.f);
  EXPECT_EQ(m.activeVoices(), 0u);
}

TEST(MixerAudioBackend, APausedVoiceHoldsItsPlace) {
  CapturingMixer m;
  m.Start(1, Constant(0.5f, 0.5f), VoiceParams{0, 1, 1, false});
  m.Advance(0.2);
  m.SetPaused(1, true);
  m.Advance(1);
  EXPECT_EQ(m.out.back(), 0.f);
  EXPECT_EQ(m.activeVoices(), 1u);
  m.SetPaused(1, false);
  m.Advance(0.2);
  EXPECT_FLOAT_EQ(m.out.back(), 0.5f);
  m.Advance(0.2);
  EXPECT_EQ(m.activeVoices(), 0u);
}

}  // namespace
