#pragma once
// Text of floating-point numbers that does not need std::to_chars / std::from_chars on floats,
// which the standard libraries of the phone and browser toolchains do not ship: there only the
// C library's printf and strtod family are used, in a way the C locale cannot change.
//
// The output is what std::to_chars writes without a format: the shortest decimal that reads
// back as the same value, in fixed or scientific form, whichever is shorter (fixed on a tie):
// "0.25", "7", "1e-05", "1.5e+20". Parsing is strict: the whole text must be a number,
// optionally negative, in decimal or exponent form, or inf / nan, as std::from_chars takes.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest decimal that reads back as the value: d1.d2d3... x 10^exponent.
struct ShortestDecimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros; "0" for zero
  int exponent = 0;
};

// Finite values only.
ShortestDecimal ShortestDigits(double value);
ShortestDecimal ShortestDigits(float value);

std::string FixedText(const ShortestDecimal& d);       // "0.00001", "1500000"
std::string ScientificText(const ShortestDecimal& d);  // "1e-05", "1.5e+06"

// The shortest round-trip text, as std::to_chars(first, last, value) writes it.
std::string FloatText(double value);
std::string FloatText(float value);
// Round-trip digits in fixed form, as std::to_chars(..., std::chars_format::fixed) writes them.
std::string FixedFloatText(double value);
std::string FixedFloatText(float value);
// The same texts by printf and strtod alone. The two above take this route only where the
// library has no float to_chars; it is named so that it is tested where the library has one.
std::string PortableFloatText(double value);
std::string PortableFloatText(float value);
std::string PortableFixedFloatText(double value);
std::string PortableFixedFloatText(float value);

// The number in the whole of text, or nothing.
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace engine
