// A composite text as a translator might write it, filled with each kind of argument: never a
// throw, a hang or an unbounded string.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "fuzzing/FuzzEngine.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view pattern = fuzzing::Text(data, size);
  const std::string text = engine::Format(pattern, 42, -1.5f, 1e308, "Ruffe", 2147483647LL, 1e-45f);
  // Each item adds at most its clamped width and digits to the pattern's own length.
  if (text.size() > pattern.size() * 1400 + 64) __builtin_trap();
  for (const char* format : {"F", "N", "D", "P", "0.##", "#,0"}) {
    const std::string f = std::string(format) + std::string(pattern.substr(0, 12));
    (void)engine::FormatNumber(12345.678, f, false);
  }
  return 0;
}
