/*
 * Holds the texts of the controls list, as pairs of an input and what it does, for keyboard and
 * mouse, for the gamepad and for both together. They are only descriptions: changing a row here
 * changes no binding, so the two must be kept in step by hand.
 */
#include "app/Controls.h"

namespace app {

const Controls::Rows& Controls::Keyboard() {
  // Static, because callers get a reference to it.
  static const Rows rows = {
      {"Left mouse button / touch", "press buttons; drag to swipe"},
      {"Space", "the fishing button: press to cast, hold to reel"},
      {"Arrow keys / W A S D", "turn the view to aim; in menus, move the focus frame"},
      {"Arrow keys / W A S D, swipe hint", "answer it (Up lands a fish close in)"},
      {"Arrow keys / W A S D, rhythm game", "answer the arrow crossing the middle"},
      {"Return", "presses the focused button (menus, boxes, the lesson)"},
      {"Space / Return, quick catch", "stop the handle"},
      {"Mouse wheel", "scroll the list under the pointer"},
      {"Escape", "close a video ad or a message box; back one menu screen"},
      {"F1", "show or hide the controls"},
      {"F11", "full screen on or off"},
  };
  return rows;
}

const Controls::Rows& Controls::Gamepad() {
  static const Rows rows = {
      {"Left stick", "turn the view to aim"},
      {"A", "the fishing button (as Space); in menus, press the focused button"},
      {"B / Start", "back (as Escape)"},
      {"Right stick, flicked", "swipe that way"},
      {"D-pad", "as the arrow keys (swipe hints, the focus in menus)"},
      {"A, quick catch", "stop the handle (as Space)"},
  };
  return rows;
}

// Builds a new list at each call. A heading is a row with an empty second text, and a row with
// both empty separates the groups: 1 + 11 + 2 + 6 = 20 rows.
Controls::Rows Controls::All() {
  Rows all = {{"Keyboard and mouse", ""}};
  all.insert(all.end(), Keyboard().begin(), Keyboard().end());
  all.push_back({"", ""});
  all.push_back({"Gamepad", ""});
  all.insert(all.end(), Gamepad().begin(), Gamepad().end());
  return all;
}

}  // namespace app
