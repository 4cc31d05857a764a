#include "engine/ui/FitCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void FitCanvas::Apply() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas) return;
  const Screen& screen = engine().screen();
  const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
  if (w <= 0.f || h <= 0.f || canvas->referenceResolution.y <= 0.f) return;
  const float reference = canvas->referenceResolution.x / canvas->referenceResolution.y;
  canvas->matchWidthOrHeight = w / h < reference ? 0.f : 1.f;
}

}  // namespace engine::ui
