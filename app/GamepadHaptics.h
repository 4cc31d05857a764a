#pragma once
// Rumble through every gamepad the window's input has open (SDL's rumble); a pad without
// motors, or no pad at all, leaves it unfelt.

#include <map>

#include <SDL.h>

#include "engine/platform/Haptics.h"

namespace app {

class GamepadHaptics : public engine::Haptics {
 public:
  explicit GamepadHaptics(const std::map<SDL_JoystickID, SDL_GameController*>& pads)
      : pads_(pads) {}

  void Rumble(float strength, float seconds) override;

 private:
  const std::map<SDL_JoystickID, SDL_GameController*>& pads_;
};

}  // namespace app
