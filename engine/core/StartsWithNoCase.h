#pragma once
// Whether text begins with prefix, ASCII letters compared without case: link schemes and
// store prefixes are written either way.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

inline bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace engine
