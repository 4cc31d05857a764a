#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Synth.h"

using engine::AudioClip;
using engine::Synth;

namespace {

// The size of the sample-to-sample step that only one step in a thousand exceeds.
float TypicalLargeStep(const std::vector<float>& s) {
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  auto at = steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 999 / 1000);
  std::nth_element(steps.begin(), at, steps.end());
  return *at;
}

double Rms(const std::vector<float>& s) {
  double sum = 0;
  for (float v : s) sum += static_cast<double>(v) * v;
  return std::sqrt(sum / static_cast<double>(s.size()));
}

class RecipeTest : public ::testing::TestWithParam<std::string> {};

TEST_P(RecipeTest, IsAudibleUnclippedAndJoinsCleanly) {
  const std::string& name = GetParam();
  const engine::AudioClipPtr clip = Synth::Shared(name);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), name);
  EXPECT_EQ(clip->sampleRate(), 44100);
  EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->sampleCount() / 44100.0));
  const auto& s = clip->samples();
  ASSERT_GT(s.size(), 1000u);
  EXPECT_TRUE(std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v); }));
  EXPECT_LE(clip->Peak(), 1.f);
  EXPECT_GT(clip->Peak(), 0.4f) << "levels are normalised";
  EXPECT_GT(Rms(s), 0.01) << "not silent";

  if (Synth::IsLoop(name)) {
    const float seam = std::abs(s.front() - s.back());
    EXPECT_LE(seam, TypicalLargeStep(s) + 1e-3f) << "the loop's end flows into its start";
  } else {
    EXPECT_LT(std::abs(s.front()), 1e-3f) << "starts at silence";
    EXPECT_LT(std::abs(s.back()), 1e-3f) << "ends at silence";
  }
}

INSTANTIATE_TEST_SUITE_P(Synth, RecipeTest, ::testing::ValuesIn(Synth::Recipes()),
                         [](const auto& p) { return p.param; });

TEST(Synth, RecipesAreDeterministicAndMadeOnce) {
  for (const char* name : {"splash", "reelClick", "coins"}) {
    const auto a = Synth::Make(name);
    const auto b = Synth::Make(name);
    EXPECT_EQ(a->samples(), b->samples()) << name;
  }
  EXPECT_EQ(Synth::Shared("swipe"), Synth::Shared("swipe"));
  EXPECT_EQ(Synth::Make("no such sound"), nullptr);
}

TEST(Synth, MusicIsALoopOfAFewBars) {
  EXPECT_TRUE(Synth::IsLoop("music"));
  EXPECT_TRUE(Synth::IsLoop("reelClick"));
  EXPECT_FALSE(Synth::IsLoop("splash"));
  const float length = Synth::Shared("music")->length();
  EXPECT_GE(length, 16.f);
  EXPECT_LE(length, 30.f);
}

}  // namespace
