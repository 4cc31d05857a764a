#pragma once
// An 8-bit RGBA colour, as the UI gradients store theirs: what a designer types in is what the
// vertices get, with no drift from float round trips.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Color.h"

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  static Color32 From(const engine::Color& c) {
    const auto byte = [](float v) {
      return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
  }
  engine::Color ToColor() const {
    return {static_cast<float>(r) / 255.f, static_cast<float>(g) / 255.f,
            static_cast<float>(b) / 255.f, static_cast<float>(a) / 255.f};
  }
  // Interpolated per channel; t is clamped to 0..1.
  static engine::Color Lerp(const Color32& from, const Color32& to, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return from.ToColor() + (to.ToColor() - from.ToColor()) * t;
  }
  friend bool operator==(const Color32&, const Color32&) = default;
};

namespace colors32 {
inline constexpr Color32 white{255, 255, 255, 255};
inline constexpr Color32 black{0, 0, 0, 255};
}  // namespace colors32
