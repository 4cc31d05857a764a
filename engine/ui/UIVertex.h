#pragma once
// A vertex of a graphic's mesh, in the graphic's local rect space (origin at the pivot,
// canvas units). Mesh modifiers (gradients) recolour these before the renderer sees them.

#include <glm/vec2.hpp>

#include "engine/core/Color.h"

namespace engine::ui {

struct UIVertex {
  glm::vec2 position{0.f};
  Color color = colors::white;
  glm::vec2 uv{0.f};  // 0..1 across the rect
};

}  // namespace engine::ui
