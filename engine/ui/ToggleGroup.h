#pragma once
// Toggles of which at most one is on: the choice of one among several (a tab row, a language).
// Turning one on turns the one that was on off, and each toggle that changed tells its own
// onValueChanged once, the one going off before the one coming on. With allowSwitchOff false
// (the default) the toggle that is on stays on when pressed again, so once a choice is made
// there always is one; which is on first is the builder's to set.
//
// The toggles stay toggles: a tap, or the focus frame's Enter / gamepad A, presses them.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // A toggle joining while another is on joins off (silently: nothing changed for the player).
  void Add(Toggle& toggle);
  void Remove(Toggle& toggle);

  // The members still there, in the order they joined.
  std::vector<Toggle*> toggles() const;
  Toggle* ActiveToggle() const;
  // The on toggle's place in toggles(), or -1 when none is on.
  int ActiveIndex() const;
  // Turns the index-th member on (an index out of range changes nothing).
  void SetActiveIndex(int index, bool notify = true);
  // Every member off, whatever allowSwitchOff says: for code clearing a choice.
  void SetAllTogglesOff(bool notify = true);

  void OnDestroy() override;

 private:
  void TurnOthersOff(const Toggle& keep, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine::ui
