// A match as the sound output hears it stays under full scale, even at a landing where the
// reel, the splash, the landing's tune and the reveal's flourish sound together.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/GameProcess.h"

TEST(MatchAudio, ARecordedMatchThroughItsFirstLandingPeaksBelowFullScale) {
  const auto save = testsupport::FreshSavePath("match-audio");
  const auto wav = testsupport::FreshSavePath("match-audio-wav");
  const auto replay = testsupport::FreshSavePath("match-audio-replay");
  // 40 s of the bot's match: the first fish is landed and revealed about 25 s in.
  const auto r = testsupport::RunGame(
      "--headless --autoplay --scene game --seed 7 --frames 2400 --state --save " + save.string() +
      " --record " + replay.string() + " --audio-out " + wav.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const nlohmann::json state = testsupport::LastJsonLine(r.out);
  ASSERT_GE(state["components"]["FishReveal"]["fishId"].get<int>(), 0) << "a fish was landed";

  std::ifstream in(wav, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_GT(bytes.size(), 44u + 2u * 39u * 44100u);
  int peak = 0;
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    const auto v = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                             (static_cast<std::uint8_t>(bytes[i + 1]) << 8));
    peak = std::max(peak, std::abs(static_cast<int>(v)));
  }
  const double dbfs = 20.0 * std::log10(std::max(peak, 1) / 32768.0);
  EXPECT_GT(dbfs, -30.0) << "the match is heard at all";
  // The mixer's limiter holds overlapping sounds at -1 dBFS; a hair of rounding above it.
  EXPECT_LT(dbfs, -0.95) << "peak " << peak;
  for (const auto& p : {save, wav, replay}) std::filesystem::remove(p);
}
