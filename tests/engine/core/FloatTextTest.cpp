// Float text, by the library's to_chars where it has one and by printf and strtod alone where
// it has not: the same text as to_chars gives (here), for any value, and the same strictness
// as from_chars when reading.

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/FloatText.h"

namespace {

template <class F>
std::string Reference(F value, bool fixed) {
  char buf[400];
  const auto r = fixed ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

template <class F>
void ExpectSameAsToChars(F value) {
  if (!std::isfinite(value)) return;
  ASSERT_EQ(engine::FloatText(value), Reference(value, false));
  ASSERT_EQ(engine::FixedFloatText(value), Reference(value, true));
  ASSERT_EQ(engine::PortableFloatText(value), Reference(value, false));
  ASSERT_EQ(engine::PortableFixedFloatText(value), Reference(value, true));
}

}  // namespace

TEST(FloatText, WritesWhatToCharsWritesForRandomValuesPowersOfTwoAndTheEnds) {
  std::mt19937_64 bits(7);
  for (int i = 0; i < 20000; ++i) {
    const std::uint64_t b = bits();
    double d;
    std::memcpy(&d, &b, sizeof d);
    ExpectSameAsToChars(d);
    const auto b32 = static_cast<std::uint32_t>(b);
    float f;
    std::memcpy(&f, &b32, sizeof f);
    ExpectSameAsToChars(f);
  }
  // Next to a power of two the rounding interval is lopsided: the nearest decimal of the
  // shortest length may not read back while its neighbour does.
  for (int e = -1074; e < 1024; ++e) ExpectSameAsToChars(std::ldexp(1.0, e));
  for (int e = -149; e < 128; ++e) ExpectSameAsToChars(std::ldexp(1.0f, e));
  for (double d : {0.0, -0.0, 0.1, 0.25, 7.0, 12.3456, 1e-5, 1e21, 123456789012345680.0,
                   std::numeric_limits<double>::max(), std::numeric_limits<double>::denorm_min()})
    ExpectSameAsToChars(d);
  for (float f : {0.1f, 1.1f, 12.3456f, 1.5e10f, 3.4028235e38f, 1e-45f, -7.25f})
    ExpectSameAsToChars(f);
  EXPECT_EQ(engine::FloatText(1.1f), "1.1");
  EXPECT_EQ(engine::FloatText(1e-5), "1e-05");
  EXPECT_EQ(engine::FloatText(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(engine::PortableFloatText(-std::numeric_limits<float>::infinity()), "-inf");
  EXPECT_EQ(engine::FloatText(-std::numeric_limits<float>::infinity()), "-inf");
}

TEST(FloatText, ReadsExactlyWhatFromCharsReads) {
  for (const char* text :
       {"1",      "-1.5",         "1e5",   "1E-5",      ".5",  "5.",  "0.1", "-0",
        "1e-320", "3.4028235e38", "inf",   "-Infinity", "nan", "NaN", "007", "+1",
        " 1",     "1 ",           "0x10",  "1e",        "e5",  "",    "-",   ".",
        "1.2.3",  "1e+",          "1e400", "-1e400",    "1,5", "١"}) {
    const std::string_view t(text);
    double reference = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), reference);
    const bool accepted = r.ec == std::errc() && r.ptr == t.data() + t.size();
    const auto mine = engine::ParseDouble(t);
    ASSERT_EQ(mine.has_value(), accepted) << '"' << text << '"';
    if (accepted && !std::isnan(reference)) {
      EXPECT_EQ(*mine, reference) << text;
    }

    float referenceF = 0;
    const auto rf = std::from_chars(t.data(), t.data() + t.size(), referenceF);
    const bool acceptedF = rf.ec == std::errc() && rf.ptr == t.data() + t.size();
    const auto mineF = engine::ParseFloat(t);
    ASSERT_EQ(mineF.has_value(), acceptedF) << '"' << text << '"';
    if (acceptedF && !std::isnan(referenceF)) {
      EXPECT_EQ(*mineF, referenceF) << text;
    }
  }
  // Every value reads back from its own text.
  std::mt19937 bits(3);
  for (int i = 0; i < 5000; ++i) {
    const std::uint32_t b = bits();
    float f;
    std::memcpy(&f, &b, sizeof f);
    if (!std::isfinite(f)) continue;
    ASSERT_EQ(engine::ParseFloat(engine::FloatText(f)), f) << engine::FloatText(f);
  }
}
