#pragma once
// A key that works a button as a finger does: key down presses the button through the event
// system, key up releases it (a click when it was pressed), so a held key holds the button.
// The fishing button listens to Space (and a gamepad's A) this way.

#include <string>

#include "engine/scene/Component.h"

namespace engine::ui {

class KeyButton : public Component {
 public:
  void Update() override;
  void LateUpdate() override { readyLastFrame_ = Ready(); }
  void OnDisable() override;

  // True when some KeyButton of the engine would take `key` now (its button can be pressed).
  static bool AnyReady(Engine& engine, std::string_view key);
  bool Ready() const;
  bool held() const { return held_; }

  std::string key = "Space";

 private:
  bool held_ = false;
  // A key press is the button's only if the button could be pressed before the press came:
  // the press that closes a message box over it is not also a tap on it.
  bool readyLastFrame_ = false;
};

}  // namespace engine::ui
