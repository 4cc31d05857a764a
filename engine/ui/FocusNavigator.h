#pragma once
// Keyboard and gamepad reach every button of a canvas: the arrow keys (a gamepad's d-pad)
// move a focus frame to the nearest pressable button in that direction, and a submit key
// (Return; Space, which is a gamepad's A, unless a KeyButton has Space for itself right now)
// clicks it through the event system, as a tap would. Only what a tap could reach takes the
// focus: buttons that are active, interactable and not covered, so a message box over a
// screen keeps the focus inside it. When the focused button stops being reachable the focus
// goes to the reachable button nearest the middle of the screen.
//
// The frame shows once the keyboard is used and hides when the pointer is pressed.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

class Selectable;

class FocusNavigator : public Component {
 public:
  void Update() override;
  void LateUpdate() override;

  // The buttons a tap could press now, under this object.
  std::vector<Selectable*> Reachable() const;
  Selectable* focused() const { return focused_.get(); }
  void Focus(Selectable* target);
  // Moves the focus one step in a screen direction ({1,0} right, {0,1} up).
  void Move(glm::vec2 direction);
  void Submit();

  bool frameShown() const { return frameShown_; }

  // The focused button's path, for a script that plays by the keys alone.
  std::optional<nlohmann::json> DescribeState() const override;

  // Over a game screen: while a KeyButton there can be pressed (nothing modal covers it), the
  // arrows and Enter belong to the game (aiming, the fishing button) and the focus sleeps.
  bool yieldsToKeyButtons = false;

 private:
  Selectable* Default(const std::vector<Selectable*>& reachable) const;
  bool IsReachable(Selectable& s) const;
  void PlaceFrame();

  Ref<Selectable> focused_;
  Ref<GameObject> frame_;
  bool frameShown_ = false;
};

}  // namespace engine::ui
