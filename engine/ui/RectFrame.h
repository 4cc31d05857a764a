#pragma once
// Where a UI object's rect lies: its size and pivot, and the mapping from its local space
// (origin at the pivot, canvas units) to the root canvas (origin bottom-left, y up).

#include <array>
#include <cmath>

#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/ui/Rect.h"

namespace engine::ui {

struct RectFrame {
  glm::mat3 toCanvas{1.f};
  glm::vec2 size{0.f};
  glm::vec2 pivot{0.5f};
  float canvasScale = 1.f;  // screen pixels per canvas unit of the root canvas

  Rect localRect() const { return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}; }
  glm::vec2 LocalToCanvas(glm::vec2 p) const {
    const glm::vec3 v = toCanvas * glm::vec3(p, 1.f);
    return {v.x, v.y};
  }
  glm::vec2 LocalToScreen(glm::vec2 p) const { return LocalToCanvas(p) * canvasScale; }
  // False for an empty rect, one turned inside out, or one scaled to nothing.
  bool ContainsScreenPoint(glm::vec2 screen) const {
    if (size.x <= 0 || size.y <= 0 || canvasScale <= 0) return false;
    if (std::abs(glm::determinant(toCanvas)) < 1e-12f) return false;
    const glm::vec3 local = glm::inverse(toCanvas) * glm::vec3(screen / canvasScale, 1.f);
    return localRect().Contains({local.x, local.y});
  }
  // Bottom-left, top-left, top-right, bottom-right, in screen pixels.
  std::array<glm::vec2, 4> ScreenCorners() const {
    const Rect r = localRect();
    return {LocalToScreen({r.x, r.y}), LocalToScreen({r.x, r.y + r.height}),
            LocalToScreen({r.x + r.width, r.y + r.height}), LocalToScreen({r.x + r.width, r.y})};
  }
};

}  // namespace engine::ui
