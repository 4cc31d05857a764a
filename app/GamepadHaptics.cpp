#include "app/GamepadHaptics.h"

#include <algorithm>
#include <cmath>

namespace app {

void GamepadHaptics::Rumble(float strength, float seconds) {
  if (!(strength > 0.f) || !(seconds > 0.f)) return;
  const auto level = static_cast<Uint16>(std::lround(std::min(strength, 1.f) * 0xFFFF));
  const auto ms = static_cast<Uint32>(std::lround(std::min(seconds, 5.f) * 1000.f));
  for (const auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level, level, ms);
}

}  // namespace app
