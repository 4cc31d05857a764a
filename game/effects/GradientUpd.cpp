#include "game/effects/GradientUpd.h"

#include "game/effects/VertexSpan.h"

void GradientUpd::ModifyMesh(std::vector<engine::ui::UIVertex>& vertices) {
  if (vertices.empty() || Colors.empty()) return;
  // One stop is a flat colour: there is no second stop to blend towards.
  if (Colors.size() == 1) {
    for (auto& v : vertices) v.color = Colors.front().ToColor();
    return;
  }
  const VertexSpan span = VertexSpan::Of(vertices, 0);
  const int n = static_cast<int>(Colors.size());
  const int count = static_cast<int>(vertices.size());
  int j = 0;
  for (int k = 0; k < count; ++k) {
    if (k > 0 && j < n - 2 && count / k <= n - j) ++j;
    auto& v = vertices[static_cast<std::size_t>(k)];
    v.color =
        Color32::Lerp(Colors[static_cast<std::size_t>(j)], Colors[static_cast<std::size_t>(j + 1)],
                      span.Fraction(v.position.x) * static_cast<float>(n));
  }
}
