#pragma once
// Pointer callbacks for scene wiring: a builder attaches handlers for the press, release and
// click of an object (the fishing button is held, not clicked) without writing a component.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class PointerTrigger : public Component,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public IPointerEnterHandler,
                       public IPointerExitHandler {
 public:
  Event<> onPointerDown;
  Event<> onPointerUp;
  Event<> onPointerClick;
  Event<> onPointerEnter;
  Event<> onPointerExit;

  void OnPointerDown(const PointerEventData&) override { onPointerDown.Raise(); }
  void OnPointerUp(const PointerEventData&) override { onPointerUp.Raise(); }
  void OnPointerClick(const PointerEventData&) override { onPointerClick.Raise(); }
  void OnPointerEnter(const PointerEventData&) override { onPointerEnter.Raise(); }
  void OnPointerExit(const PointerEventData&) override { onPointerExit.Raise(); }
};

}  // namespace engine::ui
