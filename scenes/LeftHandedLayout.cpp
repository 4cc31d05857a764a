#include "scenes/LeftHandedLayout.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UprightPlacement.h"

namespace scenes {

namespace {

engine::ui::TextAnchor Mirrored(engine::ui::TextAnchor a) {
  using A = engine::ui::TextAnchor;
  switch (a) {
    case A::UpperLeft: return A::UpperRight;
    case A::UpperRight: return A::UpperLeft;
    case A::MiddleLeft: return A::MiddleRight;
    case A::MiddleRight: return A::MiddleLeft;
    case A::LowerLeft: return A::LowerRight;
    case A::LowerRight: return A::LowerLeft;
    default: return a;
  }
}

}  // namespace

void MirrorSides(engine::GameObject& hudRoot) {
  for (engine::Transform* child : hudRoot.transform().children()) {
    engine::GameObject& o = child->gameObject();
    auto* rt = o.GetComponent<engine::ui::RectTransform>();
    if (!rt) continue;
    const glm::vec2 position = rt->anchoredPosition();
    const float min = rt->anchorMin.x, max = rt->anchorMax.x;
    rt->anchorMin.x = 1.f - max;
    rt->anchorMax.x = 1.f - min;
    rt->pivot.x = 1.f - rt->pivot.x;
    rt->SetAnchoredPosition({-position.x, position.y});
    if (rt->rotation() != 0.f) rt->SetRotation(-rt->rotation());
    if (auto* upright = o.GetComponent<engine::ui::UprightPlacement>()) upright->Mirror();
    // A label beside a bar reads from the bar outwards on either side.
    if (auto* text = o.GetComponent<engine::ui::Text>())
      text->alignment = Mirrored(text->alignment);
  }
}

}  // namespace scenes
