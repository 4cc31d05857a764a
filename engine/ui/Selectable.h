#pragma once
// Base of the widgets the player operates (buttons, toggles, sliders): the interactable
// switch and the visual state the front end shows. A selectable that is not interactable still
// catches the pointer (it is still drawn there), it just does nothing with it.

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Tints put over the target graphic for each state.
struct ColorBlock {
  Color normal{1.f, 1.f, 1.f, 1.f};
  Color highlighted{0.96f, 0.96f, 0.96f, 1.f};
  Color pressed{0.78f, 0.78f, 0.78f, 1.f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

  const Color& For(SelectionState state) const;
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  bool interactable = true;    // true   the widget reacts to the pointer
  Ref<Graphic> targetGraphic;  // empty  tinted by state; empty means the graphic on this object
  ColorBlock colors;

  // Interactable, active and enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  SelectionState currentState() const;
  Graphic* target() const;

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // Puts the state's tint on the target graphic; interactable can change behind our back
  // (a flag, a canvas group), so this also runs every frame.
  void ApplyState();

 private:
  bool pointerDown_ = false;
  bool pointerInside_ = false;
};

}  // namespace engine::ui
