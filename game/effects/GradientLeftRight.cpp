#include "game/effects/GradientLeftRight.h"

#include "game/effects/VertexSpan.h"

void GradientLeftRight::ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) {
  const VertexSpan span = VertexSpan::Of(vertices, 0);
  for (auto& v : vertices)
    v.color = Color32::Lerp(leftColor, rightColor, span.Fraction(v.position.x));
}
