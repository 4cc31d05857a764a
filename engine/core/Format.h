#pragma once
// Text of numbers and composite formats. The game's texts carry placeholders written the way
// its designers write them: "{0}", "{1:00}", "{0:F1}", "{0:0.##}"; a float's plain text is its
// shortest round-trip decimal ("12.3456", "7", "0.25").

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

std::string NumberText(float value);
std::string NumberText(double value);
std::string NumberText(long long value);
inline std::string NumberText(int value) { return NumberText(static_cast<long long>(value)); }

// One argument of a composite format: an integer, a float, a double or a text.
class FormatArg {
 public:
  FormatArg(int v) : value_(static_cast<long long>(v)) {}
  FormatArg(long v) : value_(static_cast<long long>(v)) {}
  FormatArg(long long v) : value_(v) {}
  FormatArg(unsigned v) : value_(static_cast<long long>(v)) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string v) : value_(std::move(v)) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}

  // The argument's text under a format item's format string ("" = its plain text).
  std::string Text(std::string_view format) const;

 private:
  std::variant<long long, float, double, std::string> value_;
};

// Applies a number format ("00", "0.0", "#,0", "F2", "N0", "D3", "P0") to a value.
std::string FormatNumber(double value, std::string_view format, bool isInteger);

// Fills "{index[,alignment][:format]}" items; "{{" and "}}" are literal braces. An item whose
// index has no argument is left as written, so a bad text shows up instead of vanishing.
std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  return Format(pattern, std::initializer_list<FormatArg>{FormatArg(args)...});
}

}  // namespace engine
