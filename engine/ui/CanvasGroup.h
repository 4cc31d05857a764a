#pragma once
// Fades, locks and lets the pointer through a whole UI subtree at once: panels fade in by
// their group's alpha, and a closing panel stops taking clicks before it has faded out.

#include "engine/scene/Component.h"

namespace engine::ui {

class CanvasGroup : public Component {
 public:
  // What the groups above an object (and on it) add up to.
  struct Effect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };

  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);  // clamped to 0..1

  bool interactable = true;         // true   selectables below take input
  bool blocksRaycasts = true;       // true   graphics below can be hit by the pointer
  bool ignoreParentGroups = false;  // false  groups further up no longer apply

  // The groups on object and its ancestors (only active, enabled groups count).
  static Effect EffectOn(const GameObject& object);
  // The effect below parent's effect once the groups on object itself apply.
  static Effect Combine(const Effect& parent, const GameObject& object);

 private:
  float alpha_ = 1.f;
};

}  // namespace engine::ui
