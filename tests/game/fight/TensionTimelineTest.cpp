#include "game/match/fight/TensionTimeline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFrame = 1.f / 60.f;
using Outcome = TensionTimeline::Outcome;

}  // namespace

TEST(TensionTimeline, ALongFightStaysInItsFixedMemoryAndKeepsEverySlip) {
  TensionTimeline t;
  // Ten minutes of a steady line with one short slip out of the band after 200 s.
  const int frames = 10 * 60 * 60;
  for (int i = 0; i < frames; ++i) {
    const float time = static_cast<float>(i) * kFrame;
    const bool slip = time >= 200.f && time < 200.1f;
    t.Record(i == 0 ? 0.f : kFrame, slip ? 0.9f : 0.5f, 0.35f, 0.65f);
    ASSERT_LE(t.samples().size(), TensionTimeline::kCapacity) << "at frame " << i;
  }
  t.Finish(Outcome::Snapped, 1.f);

  const auto& s = t.samples();
  EXPECT_LE(s.size(), TensionTimeline::kCapacity);
  EXPECT_GT(s.size(), TensionTimeline::kCapacity / 2) << "halved no more than it needs";
  EXPECT_NEAR(t.duration(), (frames - 1) * kFrame, 0.05f);
  EXPECT_FLOAT_EQ(s.front().time, 0.f);
  // The slip outlived every halving, at about its own time.
  const auto slip = std::find_if(s.begin(), s.end(),
                                 [](const auto& x) { return x.tension > 0.8f && x.tension < 1.f; });
  ASSERT_NE(slip, s.end());
  EXPECT_NEAR(slip->time, 200.f, 0.2f);
  // The loss is the last point, at the end of the fight; times never go back.
  EXPECT_FLOAT_EQ(s.back().tension, 1.f);
  EXPECT_FLOAT_EQ(s.back().time, t.duration());
  EXPECT_TRUE(std::is_sorted(s.begin(), s.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; }));
  EXPECT_EQ(t.outcome(), Outcome::Snapped);
  EXPECT_TRUE(t.lost());
}

TEST(TensionTimeline, AStoppedClockIsNoTimeAndTheNextFightStartsAfresh) {
  TensionTimeline t;
  t.Record(0.f, 0.5f, 0.4f, 0.6f);
  t.Record(kFrame * 2, 0.45f, 0.4f, 0.6f);
  for (int i = 0; i < 100; ++i) t.Record(0.f, 0.2f, 0.4f, 0.6f);  // the message box is up
  EXPECT_EQ(t.samples().size(), 2u);
  EXPECT_FLOAT_EQ(t.duration(), kFrame * 2);
  t.Finish(Outcome::Landed, 0.45f);
  EXPECT_FALSE(t.lost());
  EXPECT_FALSE(t.recording());
  t.Finish(Outcome::Slack, 0.f);  // a second end changes nothing
  EXPECT_EQ(t.outcome(), Outcome::Landed);

  t.Record(kFrame, 0.7f, 0.3f, 0.7f);
  EXPECT_TRUE(t.recording());
  ASSERT_EQ(t.samples().size(), 1u);
  EXPECT_FLOAT_EQ(t.samples()[0].tension, 0.7f);
  EXPECT_FLOAT_EQ(t.bandLow(), 0.3f);
  EXPECT_FLOAT_EQ(t.bandHigh(), 0.7f);
}
