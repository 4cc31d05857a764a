#pragma once
// How far a UI mesh reaches along one axis, for the gradients that spread colours over it.

#include <algorithm>
#include <vector>

#include "engine/ui/UIVertex.h"

struct VertexSpan {
  float min = 0.f;
  float extent = 0.f;

  // axis 0 is x, 1 is y.
  static VertexSpan Of(const std::vector<engine::ui::UIVertex>& vertices, int axis) {
    if (vertices.empty()) return {};
    const auto [lo, hi] = std::minmax_element(
        vertices.begin(), vertices.end(),
        [axis](const auto& a, const auto& b) { return a.position[axis] < b.position[axis]; });
    return {lo->position[axis], hi->position[axis] - lo->position[axis]};
  }
  // 0 at the low end, 1 at the high end; a mesh with no extent is all at its low end.
  float Fraction(float p) const { return extent > 0.f ? (p - min) / extent : 0.f; }
};
