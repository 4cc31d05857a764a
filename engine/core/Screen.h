#pragma once
// The size of the game's drawing surface in pixels; the front end keeps it current. Screen
// positions are in pixels with the origin at the bottom left (y up).

namespace engine {

struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96.f;
};

}  // namespace engine
