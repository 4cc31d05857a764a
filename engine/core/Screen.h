#pragma once
// The size of the game's drawing surface in pixels; the front end keeps it current. Screen
// positions are in pixels with the origin at the bottom left (y up).

namespace engine {

struct Screen {
  int width = 1280;
  int height = 720;
  float dpi = 96.f;
  // A front end draws the frames. Headless runs leave it false, so work that only feeds the
  // picture (moving the water's vertices) can be skipped there.
  bool presented = false;
};

}  // namespace engine
