/*
 * Measures the whole mesh first, then colours by height fraction: 0 gives bottomColor, 1 topColor.
 */
#include "game/effects/Gradient.h"

#include "game/effects/VertexSpan.h"

void Gradient::ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) {
  const VertexSpan span = VertexSpan::Of(vertices, 1);
  for (auto& v : vertices)
    v.color = Color32::Lerp(bottomColor, topColor, span.Fraction(v.position.y));
}
