#pragma once
// A push button. onClick fires when a press and its release both land on the button while it
// is interactable; listeners may be added, removed or cleared at any time, also from inside a
// click.

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace engine::ui
