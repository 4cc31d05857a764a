#include "engine/ui/Toggle.h"

#include "engine/core/Engine.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  if (!on && membership_.mayTurnOff && !membership_.mayTurnOff()) return;
  // The others go off first: a listener never sees two of a group on at once.
  if (on && membership_.beforeTurningOn) membership_.beforeTurningOn(*this, true);
  Switch(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  if (on && !isOn_ && membership_.beforeTurningOn) membership_.beforeTurningOn(*this, false);
  Switch(on, false);
}

void Toggle::Switch(bool on, bool notify) {
  const bool changed = on != isOn_;
  isOn_ = on;
  ShowGraphic();
  if (changed && notify) onValueChanged.Raise(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (!IsInteractable()) return;
  engine().System<EventSystem>().Clicked(*gameObject());
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic.get(); g && g->enabled() != isOn_) g->SetEnabled(isOn_);
}

}  // namespace engine::ui
