#include "engine/core/FloatText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace engine {

namespace {

// printf's "%.*e" of value with `precision` digits after the point, split into digits and
// exponent. Digits and the exponent are the same in every locale; only the point may differ,
// and it is skipped.
ShortestDecimal Split(double value, int precision) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", precision, value);
  ShortestDecimal d;
  const char* p = buf;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p && *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') d.digits += *p;
  if (*p == 'e') d.exponent = std::atoi(p + 1);
  return d;
}

void Trim(ShortestDecimal& d) {
  while (d.digits.size() > 1 && d.digits.back() == '0') d.digits.pop_back();
}

// The decimal one unit of the last digit up or down ("1999" -> "2000", exponent kept unless
// the digits carry over into a new place or the leading digit drops to zero).
ShortestDecimal Neighbour(ShortestDecimal d, int step) {
  std::string& g = d.digits;
  int i = static_cast<int>(g.size()) - 1;
  if (step > 0) {
    while (i >= 0 && g[static_cast<std::size_t>(i)] == '9') g[static_cast<std::size_t>(i--)] = '0';
    if (i < 0) {
      g.insert(g.begin(), '1');
      g.pop_back();
      ++d.exponent;
    } else {
      ++g[static_cast<std::size_t>(i)];
    }
  } else {
    while (i >= 0 && g[static_cast<std::size_t>(i)] == '0') g[static_cast<std::size_t>(i--)] = '9';
    if (i < 0) return d;  // not reached: the leading digit is never 0
    --g[static_cast<std::size_t>(i)];
    if (g[0] == '0' && g.size() > 1) {
      g.erase(g.begin());
      g.push_back('9');
      --d.exponent;
    }
  }
  return d;
}

// Reads digits back the way this file writes them, so that strtod never sees a locale's point.
std::string Plain(const ShortestDecimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits;
  text += "e" + std::to_string(d.exponent - static_cast<int>(d.digits.size()) + 1);
  return text;
}

template <class F>
bool RoundTrips(const ShortestDecimal& d, F value) {
  const std::string text = Plain(d);
  if constexpr (std::is_same_v<F, float>) return std::strtof(text.c_str(), nullptr) == value;
  else return std::strtod(text.c_str(), nullptr) == value;
}

template <class F>
ShortestDecimal ShortestOf(F value) {
  if (value == 0) return {std::signbit(value), "0", 0};
  constexpr int kMaxDigits = std::numeric_limits<F>::max_digits10;
  ShortestDecimal d;
  for (int precision = 0; precision < kMaxDigits; ++precision) {
    d = Split(static_cast<double>(value), precision);
    // The nearest decimal of this length; next to a power of two the value's rounding interval
    // is lopsided and only a neighbour of it may read back.
    for (const ShortestDecimal& candidate : {d, Neighbour(d, +1), Neighbour(d, -1)}) {
      if (RoundTrips(candidate, value)) {
        ShortestDecimal found = candidate;
        Trim(found);
        return found;
      }
    }
  }
  Trim(d);
  return d;
}

template <class F>
std::string Fixed(F value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const ShortestDecimal d = ShortestDigits(value);
  // A whole number is written with all its digits, as exact as the value is: 15000000512, not
  // the 15000000000 that reads back as the same float. printf's %.0f is exact on every
  // C library the game is built with.
  if (d.exponent + 1 >= static_cast<int>(d.digits.size()) && d.digits != "0") {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    return buf;
  }
  return FixedText(d);
}

template <class F>
std::string Text(F value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const ShortestDecimal d = ShortestDigits(value);
  std::string scientific = ScientificText(d);
  return scientific.size() < FixedText(d).size() ? scientific : Fixed(value);
}

// Where the library has float to_chars it writes the same text at a fraction of the cost of
// the printf search above (the fight writes the line's length every frame).
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
constexpr bool kLibraryToChars = true;

template <class F>
std::string LibraryText(F value, bool fixed) {
  char buf[400];  // the longest fixed double, DBL_MAX's 309 digits, fits
  const auto r = fixed ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                       : std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}
#else
constexpr bool kLibraryToChars = false;

template <class F>
std::string LibraryText(F value, bool fixed) {
  return fixed ? Fixed(value) : Text(value);
}
#endif

// What std::from_chars accepts in its general format: [-] digits [. digits] [e [+|-] digits],
// with a digit before or after the point, or inf, infinity and nan (any case). Nothing else,
// not even a leading '+' or a space.
bool WellFormed(std::string_view t) {
  std::size_t i = 0;
  if (i < t.size() && t[i] == '-') ++i;
  auto word = [&](std::string_view w) {
    if (t.size() - i != w.size()) return false;
    for (std::size_t k = 0; k < w.size(); ++k)
      if ((t[i + k] | 0x20) != w[k]) return false;
    return true;
  };
  if (word("inf") || word("infinity") || word("nan")) return true;
  auto digits = [&] {
    const std::size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    return i - from;
  };
  std::size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

// strtod reads the locale's decimal point; the text's '.' is swapped for it first.
std::string ForStrtod(std::string_view text) {
  std::string s(text);
  char point[8];
  std::snprintf(point, sizeof point, "%.1f", 0.5);
  if (point[1] != '.')
    for (char& c : s)
      if (c == '.') c = point[1];
  return s;
}

template <class F>
std::optional<F> Parse(std::string_view text) {
  if (!WellFormed(text)) return std::nullopt;
  const std::string s = ForStrtod(text);
  errno = 0;
  char* end = nullptr;
  F value;
  if constexpr (std::is_same_v<F, float>) value = std::strtof(s.c_str(), &end);
  else value = std::strtod(s.c_str(), &end);
  // Out of range is an error for from_chars too, an overflow or an underflow to zero; a
  // subnormal result is not (strtod reports all three with ERANGE: the result tells them apart).
  if (end != s.c_str() + s.size() || (errno == ERANGE && (std::isinf(value) || value == 0)))
    return std::nullopt;
  return value;
}

}  // namespace

ShortestDecimal ShortestDigits(double value) { return ShortestOf(value); }
ShortestDecimal ShortestDigits(float value) { return ShortestOf(value); }

std::string FixedText(const ShortestDecimal& d) {
  std::string text = d.negative ? "-" : "";
  const int n = static_cast<int>(d.digits.size());
  if (d.exponent < 0) {
    text += "0." + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + d.digits;
  } else if (d.exponent + 1 >= n) {
    text += d.digits + std::string(static_cast<std::size_t>(d.exponent + 1 - n), '0');
  } else {
    text += d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1)) + "." +
            d.digits.substr(static_cast<std::size_t>(d.exponent + 1));
  }
  return text;
}

std::string ScientificText(const ShortestDecimal& d) {
  std::string text = d.negative ? "-" : "";
  text += d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  const int e = d.exponent;
  text += e < 0 ? "e-" : "e+";
  const std::string magnitude = std::to_string(e < 0 ? -e : e);
  if (magnitude.size() < 2) text += "0";
  return text + magnitude;
}

std::string FloatText(double value) {
  return kLibraryToChars ? LibraryText(value, false) : Text(value);
}
std::string FloatText(float value) {
  return kLibraryToChars ? LibraryText(value, false) : Text(value);
}
std::string FixedFloatText(double value) {
  return kLibraryToChars ? LibraryText(value, true) : Fixed(value);
}
std::string FixedFloatText(float value) {
  return kLibraryToChars ? LibraryText(value, true) : Fixed(value);
}

std::string PortableFloatText(double value) { return Text(value); }
std::string PortableFloatText(float value) { return Text(value); }
std::string PortableFixedFloatText(double value) { return Fixed(value); }
std::string PortableFixedFloatText(float value) { return Fixed(value); }

std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }

}  // namespace engine
