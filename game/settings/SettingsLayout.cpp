/*
 * Runs every frame but lays out again only when the root canvas changes size, so blocks added
 * later wait for the next change.
 */
#include "game/settings/SettingsLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SettingsLayout::Apply() {
  glm::vec2 size{0.f};
  for (engine::Transform* t = &transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<engine::ui::Canvas>();
        canvas && canvas->isRootCanvas())
      size = canvas->size();
  const bool up = size.y > size.x;
  // The empty optional never equals a bool, so the first pass always lays out.
  if (upright_ == up && canvasSize_ == size) return;
  upright_ = up;
  canvasSize_ = size;

  float total = 0.f;
  for (const Block& b : blocks) total += b.height;
  const float scale =
      up && total > 0.f ? std::clamp((size.y - reserved) / total, 1.f, maxScale) : 1.f;
  float top = total * scale * 0.5f;
  for (const Block& b : blocks) {
    engine::ui::RectTransform* rect = b.rect.get();
    if (!rect) continue;
    if (up) {
      // Blocks are placed by their middles: with heights totalling 800 and scale 1.5, top starts
      // at 600, a first block 200 high sits at 450 and the next begins at 300.
      rect->SetAnchoredPosition({(b.wide.x - b.column) * scale, top - b.height * scale * 0.5f});
      top -= b.height * scale;
    } else {
      rect->SetAnchoredPosition(b.wide);
    }
    rect->transform().localScale = {scale, scale, 1.f};
  }
  for (const auto& r : inPlace)
    if (engine::ui::RectTransform* rect = r.get())
      rect->transform().localScale = {scale, scale, 1.f};
}
