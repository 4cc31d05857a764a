#include <gtest/gtest.h>

#include <set>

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
