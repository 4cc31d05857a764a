#pragma once
// Where content sits inside a rect: text alignment and a layout group's child alignment.

#include <glm/vec2.hpp>

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

// The anchor as a fraction of the rect: x 0 = left .. 1 = right, y 0 = bottom .. 1 = top.
inline glm::vec2 AnchorFraction(TextAnchor a) {
  const int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.f - static_cast<float>(i / 3) * 0.5f};
}

}  // namespace engine::ui
