#pragma once
// What each key, button and stick does in the window, as the help overlay (F1) lists it. The
// README's "Controls" section repeats this list; keep the two together.

#include <string>
#include <utility>
#include <vector>

namespace app {

struct Controls {
  using Rows = std::vector<std::pair<std::string, std::string>>;  // (input, what it does)
  static const Rows& Keyboard();
  static const Rows& Gamepad();
  // Both lists with a heading row each, for the overlay.
  static Rows All();
};

}  // namespace app
