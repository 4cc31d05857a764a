#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Graphic::Awake() { RectTransform::Of(*gameObject()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(*gameObject()); }

Canvas* Graphic::canvas() const { return rectTransform().rootCanvas(); }

void Graphic::PopulateMesh(const Rect& r, std::vector<UIVertex>& out) const {
  out.push_back({{r.x, r.y}, color_, {0.f, 0.f}});
  out.push_back({{r.x, r.y + r.height}, color_, {0.f, 1.f}});
  out.push_back({{r.x + r.width, r.y + r.height}, color_, {1.f, 1.f}});
  out.push_back({{r.x + r.width, r.y}, color_, {1.f, 0.f}});
}

std::vector<UIVertex> Graphic::BuildMesh(const Rect& localRect) const {
  std::vector<UIVertex> mesh;
  PopulateMesh(localRect, mesh);
  for (const auto& c : gameObject()->components()) {
    if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
    if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get())) modifier->ModifyMesh(mesh);
  }
  return mesh;
}

}  // namespace engine::ui
