#include "engine/ui/UprightPlacement.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void UprightPlacement::Mirror() {
  upright.anchor.x = 1.f - upright.anchor.x;
  upright.offset.x = -upright.offset.x;
  if (!wide_) return;
  const float min = wide_->anchorMin.x;
  wide_->anchorMin.x = 1.f - wide_->anchorMax.x;
  wide_->anchorMax.x = 1.f - min;
  wide_->pivot.x = 1.f - wide_->pivot.x;
  wide_->position.x = -wide_->position.x;
}

void UprightPlacement::Apply() {
  glm::vec2 screen{0.f};
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* canvas = t->gameObject().GetComponent<Canvas>(); canvas && canvas->isRootCanvas())
      screen = canvas->size();
  const bool up = screen.y > screen.x;
  if (upright_ == up) return;
  RectTransform& rect = RectTransform::Of(*gameObject());
  if (!wide_)
    wide_ = Wide{rect.anchorMin,          rect.anchorMax, rect.pivot,
                 rect.anchoredPosition(), rect.sizeDelta, transform().localScale};
  upright_ = up;
  if (up) {
    rect.anchorMin = rect.anchorMax = rect.pivot = upright.anchor;
    if (upright.size) rect.sizeDelta = *upright.size;
    rect.SetAnchoredPosition(upright.offset);
    transform().localScale = {upright.scale, upright.scale, 1.f};
  } else {
    rect.anchorMin = wide_->anchorMin;
    rect.anchorMax = wide_->anchorMax;
    rect.pivot = wide_->pivot;
    rect.sizeDelta = wide_->size;
    rect.SetAnchoredPosition(wide_->position);
    transform().localScale = wide_->scale;
  }
}

}  // namespace engine::ui
