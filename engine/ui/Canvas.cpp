#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void Canvas::Awake() {
  // The canvas object's rect is driven by the screen; it still needs one for its children.
  RectTransform::Of(*gameObject());
  // A canvas nobody can click is never what a scene means: the pointer reaches every canvas.
  engine().System<EventSystem>();
}

float Canvas::scaleFactor() const {
  const Screen& screen = engine().screen();
  if (screen.width <= 0 || screen.height <= 0 || referenceResolution.x <= 0 ||
      referenceResolution.y <= 0)
    return 1.f;  // a minimised window or a bad setting: keep the layout usable
  const float logW = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
  const float logH = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
  const float match = std::clamp(matchWidthOrHeight, 0.f, 1.f);
  return std::exp2(logW + (logH - logW) * match);
}

glm::vec2 Canvas::size() const {
  const Screen& screen = engine().screen();
  return glm::vec2(static_cast<float>(std::max(screen.width, 0)),
                   static_cast<float>(std::max(screen.height, 0))) /
         scaleFactor();
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

RectFrame Canvas::rootFrame() const {
  RectFrame f;
  f.size = size();
  f.pivot = glm::vec2(0.5f);
  f.canvasScale = scaleFactor();
  f.toCanvas = glm::mat3(1.f);
  f.toCanvas[2] = glm::vec3(f.size * 0.5f, 1.f);  // local origin at the centre of the screen
  return f;
}

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder(Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : engine.FindObjectsOfType<Canvas>())
    if (c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
  // Stable: equal orders keep creation order.
  std::stable_sort(out.begin(), out.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return out;
}

}  // namespace engine::ui
