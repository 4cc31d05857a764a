#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/core/Random.h"

TEST(Random, IntegerRangesExcludeTheUpperBoundAndFloatsIncludeBoth) {
  engine::Random r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(r.Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
  for (int i = 0; i < 2000; ++i) {
    const float v = r.Range(2.f, 3.f);
    ASSERT_GE(v, 2.f);
    ASSERT_LE(v, 3.f);
  }
}

TEST(Random, ASeedRepeatsTheSequence) {
  engine::Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 50; ++i) {
    const float x = a.Value();
    EXPECT_EQ(x, b.Value());
    differs |= x != c.Value();
  }
  EXPECT_TRUE(differs);
}

// Worked out independently from the generator's published definition and the rejection
// mapping; a library that maps ranges its own way would fail here, and so would a replay.
TEST(Random, RangesMapTheSameOnEveryPlatform) {
  engine::Random r(5489);
  std::vector<int> digits;
  for (int i = 0; i < 6; ++i) digits.push_back(r.Range(0, 10));
  EXPECT_EQ(digits, (std::vector<int>{2, 2, 4, 5, 4, 1}));
  EXPECT_EQ(r.Range(INT_MIN, INT_MAX), 1775435781);
  EXPECT_EQ(r.Range(INT_MIN, INT_MAX), -1198149663);
  EXPECT_EQ(r.Range(INT_MIN, INT_MAX), 568478650);
  EXPECT_EQ(r.Value(), 0.8907602429389954f);
  EXPECT_EQ(r.Value(), 0.9703413844108582f);
  EXPECT_EQ(r.Value(), 0.08846431970596313f);
}
