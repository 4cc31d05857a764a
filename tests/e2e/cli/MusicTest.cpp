// The boot screen's music as the sound output hears it: playing from the first frames at the
// first run's volume, and round its loop point without a click.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/GameProcess.h"

namespace {

std::vector<float> ReadMonoWave(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                             (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    samples.push_back(static_cast<float>(v) / 32767.f);
  }
  return samples;
}

}  // namespace

TEST(Music, TheBootScreensMusicPlaysAndLoopsWithoutAClick) {
  const auto save = testsupport::FreshSavePath("music");
  const auto wav = testsupport::FreshSavePath("music-wav");
  // 27 s: past the end of the 24 s tune and into its second time round.
  const auto r = testsupport::RunGame("--headless --frames 1620 --save " + save.string() +
                                      " --audio-out " + wav.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const std::vector<float> s = ReadMonoWave(wav);
  ASSERT_GT(s.size(), 26u * 44100u);

  const auto first = std::find_if(s.begin(), s.end(), [](float v) { return std::abs(v) > 1e-4f; });
  ASSERT_NE(first, s.end()) << "silence";
  EXPECT_LT(first - s.begin(), 44100 / 10) << "the music starts with the boot screen";
  double energy = 0;
  for (float v : s) energy += static_cast<double>(v) * v;
  EXPECT_GT(std::sqrt(energy / static_cast<double>(s.size())), 0.01);

  // The steps between neighbouring samples: round the loop point no larger than the music's
  // own large steps elsewhere.
  std::vector<float> steps;
  for (std::size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
  std::vector<float> sorted = steps;
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(sorted.size() * 999 / 1000),
                   sorted.end());
  const float large = sorted[sorted.size() * 999 / 1000];
  const std::size_t seam = static_cast<std::size_t>(first - s.begin()) + 24u * 44100u;
  float seamStep = 0.f;
  for (std::size_t i = seam - 2205; i < seam + 2205 && i < steps.size(); ++i)
    seamStep = std::max(seamStep, steps[i]);
  EXPECT_LE(seamStep, large * 1.5f + 1e-3f) << "a click at the loop point";
  std::filesystem::remove(save);
  std::filesystem::remove(wav);
}
