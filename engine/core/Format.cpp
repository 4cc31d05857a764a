/*
 * Turns numbers into display text and fills numbered items such as {0,8:N2} in a pattern. Format
 * walks the pattern once and asks the argument an item names for its text; strings answer
 * unchanged, while numbers with a format go on to FormatNumber, which picks a one-letter standard
 * form or a digit picture. Most of those forms round through Digits, which drops the sign, so each
 * caller puts it back once it knows whether the rounded result is zero. Without a format a number
 * gets its shortest round-trip text. No state is kept between calls, and a malformed item is
 * copied to the output instead of raising an error.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/FloatText.h"
#include <cstdio>
#include <vector>

namespace engine {

namespace {

// A text's format items come from language files that translators edit: a width or a number
// of digits past these is a typo, and is clamped so that no item can allocate or loop without
// bound.
constexpr int kMaxDigits = 99;
constexpr int kMaxWidth = 1000;

// Exponents are written as the designers expect them: "1E+20", "1E-05".
std::string FixExponent(std::string text) {
  // Splits "1e-05" into "1" and "-05" and rejoins them as "1E-05"; text without an exponent passes
  // through unchanged.
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  char sign = '+';
  if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
    sign = exponent[0];
    exponent.erase(0, 1);
  }
  while (exponent.size() < 2) exponent.insert(0, "0");
  return mantissa + "E" + sign + exponent;
}

template <class F>
std::string Shortest(F value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // also turns -0 into "0"
  std::string text = FloatText(value);
  // The shortest text takes exponent form for large integers ("1e+06"); plain digits read
  // better up to the point where a float stops being exact.
  const double magnitude = std::fabs(static_cast<double>(value));
  // A million arrives as "1e+06" and leaves as "1000000", while 1e15 stays "1E+15". Magnitudes
  // below 1 keep their exponent, so 0.00001 reads "1E-05".
  if (text.find('e') != std::string::npos && magnitude >= 1 && magnitude < 1e15)
    text = FixedFloatText(value);
  return FixExponent(text);
}

// Expects bare digits without sign or point. A comma follows a digit when the number of digits
// still to come is a positive multiple of three: "1234567" gives "1,234,567".
std::string Group(const std::string& digits) {
  std::string out;
  const int n = static_cast<int>(digits.size());
  for (int i = 0; i < n; ++i) {
    out += digits[static_cast<std::size_t>(i)];
    const int left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// Rounds half away from zero to `decimals` places and splits the digits.
void Digits(double value, int decimals, std::string& whole, std::string& frac) {
  // The counts below are cast to size_t, so decimals must not be negative.
  decimals = std::clamp(decimals, 0, kMaxDigits);
  const double scale = std::pow(10.0, decimals);
  // The value is scaled so that the wanted places become whole, then rounded: 3.14159 to 2 places
  // becomes 314, later split into "3" and "14".
  const double rounded = std::round(std::fabs(value) * scale);
  char buf[512];
  if (std::isfinite(rounded) || !std::isfinite(value)) {
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
  } else {
    // Too large to scale: the double's own digits, which are whole anyway at this size.
    std::snprintf(buf, sizeof buf, "%.0f", std::fabs(value));
    std::string digits = buf;
    // The appended zeros are the fraction, so the split below works as in the normal case: 1e300
    // to 20 places overflows when scaled, and gets its own digits plus 20 zeros.
    digits.append(static_cast<std::size_t>(decimals), '0');
    whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    frac = digits.substr(digits.size() - static_cast<std::size_t>(decimals));
    return;
  }
  std::string all = buf;
  while (static_cast<int>(all.size()) <= decimals) all.insert(0, "0");
  // The padding above leaves at least one whole digit: 0.05 to 2 places is "5", padded to "005",
  // and splits into "0" and "05".
  whole = all.substr(0, all.size() - static_cast<std::size_t>(decimals));
  frac = all.substr(all.size() - static_cast<std::size_t>(decimals));
}

// A negative precision means that none was given, and each kind then applies its own default.
// isInteger affects only that default and the general form.
std::string Standard(double value, char kind, int precision, bool isInteger) {
  precision = std::min(precision, kMaxDigits);
  std::string whole, frac;
  const bool negative = value < 0;
  switch (kind) {
    case 'F':
    case 'N': {
      const int decimals = precision < 0 ? (isInteger ? 0 : 2) : precision;
      Digits(value, decimals, whole, frac);
      if (kind == 'N') whole = Group(whole);
      std::string out = whole;
      if (decimals > 0) out += "." + frac;
      // The sign is judged on the rounded text, so -0.001 to 2 places reads "0.00" and not
      // "-0.00".
      const bool allZero = out.find_first_not_of("0.,") == std::string::npos;
      return (negative && !allZero ? "-" : "") + out;
    }
    case 'D': {
      // Precision here is a minimum count of digits, not of decimals, and the sign is not counted:
      // -7 with D3 gives "-007".
      Digits(value, 0, whole, frac);
      while (static_cast<int>(whole.size()) < precision) whole.insert(0, "0");
      return (negative && whole.find_first_not_of('0') != std::string::npos ? "-" : "") + whole;
    }
    // 0.256 becomes 25.6 and reads "25.60 %"; the recursion supplies grouping, rounding and sign.
    case 'P': return Standard(value * 100, 'N', precision < 0 ? 2 : precision, false) + " %";
    // Of the letters FormatNumber lets through, only G gets here, and its precision is ignored.
    default: return isInteger ? NumberText(static_cast<long long>(value)) : Shortest(value);
  }
}

// Example: 1234.5 with "#,##0.0#" needs one whole digit and one to two decimals. Digits gives
// "1234" and "50", the spare zero is trimmed, and the result is "1,234.5".
std::string Custom(double value, std::string_view format) {
  // One section only; "0" digits are kept, "#" digits appear when significant, "," groups,
  // "%" multiplies by 100, anything else is literal text.
  std::string prefix, suffix;
  int minWhole = 0, minFrac = 0, maxFrac = 0;
  bool grouping = false, percent = false, seenDigit = false, seenPoint = false;
  for (char c : format) {
    if (c == '0' || c == '#') {
      seenDigit = true;
      if (seenPoint) {
        ++maxFrac;
        // The last "0" after the point sets the minimum, so a "#" before it is kept too: ".#0"
        // always shows two decimals.
        if (c == '0') minFrac = maxFrac;
      } else if (c == '0') {
        ++minWhole;
      }
    } else if (c == '.') {
      seenPoint = true;
    } else if (c == ',') {
      if (!seenPoint) grouping = true;
    } else if (c == '%') {
      percent = true;
      (seenDigit ? suffix : prefix) += c;
    } else {
      (seenDigit ? suffix : prefix) += c;
    }
  }
  // Must come before the rounding in Digits: 0.256 with "0%" gives "26%", where rounding first
  // would lose the decimals.
  if (percent) value *= 100;
  minWhole = std::min(minWhole, kMaxDigits);
  maxFrac = std::min(maxFrac, kMaxDigits);
  // Keeps the minimum within the clamped maximum, since Digits yields no more than maxFrac places.
  minFrac = std::min(minFrac, maxFrac);
  std::string whole, frac;
  Digits(value, maxFrac, whole, frac);
  while (static_cast<int>(frac.size()) > minFrac && !frac.empty() && frac.back() == '0')
    frac.pop_back();
  // Digits writes at least "0", so leading zeros are dropped and only the pattern's own put back:
  // 0.5 is ".5" with "#.#" and "0.5" with "0.0". For all zeros the search returns npos, which min
  // turns into the full length.
  whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size()));
  while (static_cast<int>(whole.size()) < minWhole) whole.insert(0, "0");
  if (grouping) whole = Group(whole);
  std::string number = whole;
  if (!frac.empty()) number += "." + frac;
  const bool isZero = number.find_first_not_of("0.,") == std::string::npos;
  if (number.empty()) number = "";
  return prefix + (value < 0 && !isZero ? "-" : "") + number + suffix;
}

}  // namespace

std::string NumberText(float value) { return Shortest(value); }
std::string NumberText(double value) { return Shortest(value); }
std::string NumberText(long long value) { return std::to_string(value); }

std::string FormatNumber(double value, std::string_view format, bool isInteger) {
  if (format.empty())
    return isInteger ? NumberText(static_cast<long long>(value)) : Shortest(value);
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
  const std::string_view rest = format.substr(1);
  // A letter counts as standard only when nothing but digits follows, in either case: "n0" is
  // standard, while "Day 0" is a picture with literal text.
  const bool standard = std::string_view("FNDPG").find(first) != std::string_view::npos &&
                        rest.find_first_not_of("0123456789") == std::string_view::npos;
  if (standard) {
    int precision = -1;
    // A number too large for int leaves precision at -1, as if none had been written.
    if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
    return Standard(value, first, precision, isInteger);
  }
  return Custom(value, format);
}

std::string FormatArg::Text(std::string_view format) const {
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  if (const auto* i = std::get_if<long long>(&value_)) {
    return format.empty() ? NumberText(*i) : FormatNumber(static_cast<double>(*i), format, true);
  }
  if (const auto* f = std::get_if<float>(&value_)) {
    // Format through the float's own shortest text so that 1.1f reads as 1.1, not 1.10000002.
    if (format.empty()) return NumberText(*f);
    if (std::isnan(*f)) return FormatNumber(0.0, format, false);
    if (std::isinf(*f)) return FormatNumber(static_cast<double>(*f), format, false);
    // Read back strictly, not with stod: stod throws on the text of a subnormal float.
    const double d = ParseDouble(NumberText(*f)).value_or(static_cast<double>(*f));
    return FormatNumber(d, format, false);
  }
  const double d = std::get<double>(value_);
  return format.empty() ? NumberText(d) : FormatNumber(d, format, false);
}

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  const std::vector<FormatArg> list(args);
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    const auto close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      // An item that is never closed is shown as written, to the end of the pattern.
      out.append(pattern.substr(i));
      break;
    }
    const std::string_view item = pattern.substr(i + 1, close - i - 1);
    std::string_view head = item, format;
    // The colon is split off before the comma is looked for, so the comma in "{0:#,##0}" belongs
    // to the format and is not taken for a width.
    if (const auto colon = item.find(':'); colon != std::string_view::npos) {
      head = item.substr(0, colon);
      format = item.substr(colon + 1);
    }
    int alignment = 0;
    std::string_view indexText = head;
    if (const auto comma = head.find(','); comma != std::string_view::npos) {
      indexText = head.substr(0, comma);
      const auto al = head.substr(comma + 1);
      // If this does not parse, as with a space after the comma, alignment stays 0 and the text is
      // not padded.
      std::from_chars(al.data(), al.data() + al.size(), alignment);
      alignment = std::clamp(alignment, -kMaxWidth, kMaxWidth);
    }
    int index = -1;
    const auto r = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // The index must fill the whole head and name an existing argument; otherwise the item is
    // copied with its braces, so the mistake shows on screen.
    if (r.ec != std::errc() || r.ptr != indexText.data() + indexText.size() || index < 0 ||
        static_cast<std::size_t>(index) >= list.size()) {
      out.append(pattern.substr(i, close - i + 1));
    } else {
      std::string text = list[static_cast<std::size_t>(index)].Text(format);
      const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
      if (text.size() < width) {
        const std::string pad(width - text.size(), ' ');
        // A positive width aligns right and a negative one left: 42 with width 5 gets three spaces
        // before it, with -5 three after. Longer text is not cut.
        text = alignment > 0 ? pad + text : text + pad;
      }
      out += text;
    }
    i = close;
  }
  return out;
}

}  // namespace engine
