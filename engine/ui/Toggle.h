#pragma once
// An on/off switch. A click flips it; onValueChanged tells the new state whenever it changes,
// by click or by code (SetIsOnWithoutNotify is for code restoring a saved state).

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;
  Ref<Graphic> graphic;  // empty  the check mark, enabled while the toggle is on

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEventData& data) override;
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool isOn_ = true;
};

}  // namespace engine::ui
