#pragma once
// An on/off switch. A click flips it; onValueChanged tells the new state whenever it changes,
// by click or by code (SetIsOnWithoutNotify is for code restoring a saved state). A toggle
// added to a ToggleGroup follows the group's rules: one turning on turns the others off first,
// and the one left on may refuse to go off.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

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
  friend class ToggleGroup;
  // What the group holding this toggle decides; empty outside a group. The group installs
  // these rather than the toggle calling into it, so a toggle never needs its group's type.
  struct Membership {
    std::function<bool()> mayTurnOff;
    std::function<void(Toggle& turningOn, bool notify)> beforeTurningOn;
  };

  void Switch(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Membership membership_;
};

}  // namespace engine::ui
