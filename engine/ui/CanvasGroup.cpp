#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
  alpha_ = std::isnan(alpha) ? 0.f : std::clamp(alpha, 0.f, 1.f);
}

CanvasGroup::Effect CanvasGroup::Combine(const Effect& parent, const GameObject& object) {
  Effect e = parent;
  for (const CanvasGroup* g : object.GetComponents<CanvasGroup>()) {
    if (!g->isActiveAndEnabled()) continue;
    if (g->ignoreParentGroups) e = Effect{};
    e.alpha *= g->alpha_;
    e.interactable = e.interactable && g->interactable;
    e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts;
  }
  return e;
}

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    chain.push_back(&t->gameObject());
  Effect e;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) e = Combine(e, **it);
  return e;
}

}  // namespace engine::ui
