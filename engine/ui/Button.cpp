#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Button::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  engine().System<EventSystem>().Clicked(*gameObject());
  onClick.Raise();
}

}  // namespace engine::ui
