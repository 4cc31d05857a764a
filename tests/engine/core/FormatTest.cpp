#include <gtest/gtest.h>

#include "engine/core/Format.h"

using engine::Format;
using engine::NumberText;

TEST(Format, NumbersUseTheirShortestText) {
  EXPECT_EQ(NumberText(12.3456f), "12.3456");
  EXPECT_EQ(NumberText(7.f), "7");
  EXPECT_EQ(NumberText(0.25f), "0.25");
  EXPECT_EQ(NumberText(1.1f * 3), "3.3000002");
  EXPECT_EQ(NumberText(-0.f), "0");
  EXPECT_EQ(NumberText(1500000.f), "1500000");
  EXPECT_EQ(NumberText(-42), "-42");
}

TEST(Format, CompositeItems) {
  struct Case {
    const char* pattern;
    std::string expected;
    std::string actual;
  };
  const Case cases[] = {
      {"{0}", "12.5", Format("{0}", 12.5f)},
      {"{0} and {1}", "a and 3", Format("{0} and {1}", "a", 3)},
      {"{1:00}", "07", Format("{0}:{1:00}", 2, 7).substr(2)},
      {"{0:00}:{1:00}", "02:05", Format("{0:00}:{1:00}", 2, 5)},
      {"{0:0.0}", "3.0", Format("{0:0.0}", 3.f)},
      {"{0:0.##}", "1.5", Format("{0:0.##}", 1.5f)},
      {"{0:F2}", "2.46", Format("{0:F2}", 2.456f)},
      {"{0:N0}", "12,346", Format("{0:N0}", 12345.6)},
      {"{0:D3}", "007", Format("{0:D3}", 7)},
      {"{0:0}", "3", Format("{0:0}", 2.5f)},
      {"{{literal}}", "{literal}", Format("{{literal}}")},
      {"{0,4}", "  ab", Format("{0,4}", "ab")},
      {"missing arg", "x {1}", Format("x {1}", 5)},
      {"unclosed", "a {0", Format("a {0", 5)},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.pattern;
}

// Language files are edited by hand: a width or a digit count that is a typo is clamped, so no
// text can throw, hang or allocate without bound.
TEST(Format, OutlandishWidthsAndDigitCountsAreClamped) {
  struct Case {
    const char* pattern;
    std::size_t maxSize;
  };
  const Case cases[] = {
      {"{1,-2147483648}", 1000},
      {"{1,2147483647}", 1000},
      {"{1,100000000}", 1000},
      {"{1:P2147483647}", 200},
      {"{1:D1000000}", 200},
      {"{1:F999999}", 200},
      {"{1:N99}", 300},
      {"{0:E5}", 10},
      {"{1:0.###################################}", 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    const std::string text = Format(c.pattern, "ab", 12.5);
    EXPECT_LE(text.size(), c.maxSize);
    EXPECT_FALSE(text.empty());
  }
  EXPECT_EQ(Format("{0,-2147483648}|", "ab").size(), 1001u);
  EXPECT_EQ(Format("{0:D120}", 7).size(), 99u);
  // Values too large to carry the digits asked for, and floats too small for stod.
  EXPECT_EQ(Format("{0:F2}", 1e308).substr(0, 3), "100");
  EXPECT_EQ(Format("{0:F3}", 1e-45f), "0.000");
}
