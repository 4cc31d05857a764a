#pragma once
// The game's one window with its OpenGL ES 3.0 context (entry points through SDL). Sizes come
// in two units: points, which SDL's window and mouse events use, and pixels of the drawable,
// which the renderer and engine.screen() use; on a high-DPI display one point covers several
// pixels.

#include <string>

#include <SDL.h>

namespace app {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens the window and makes its context current; false with error() set when the video
  // system, the window, the context or its entry points cannot be had.
  bool Open(const std::string& title, int widthPoints, int heightPoints, bool fullscreen,
            bool vsync);
  const std::string& error() const { return error_; }

  // Drawable size in pixels, and window size in points.
  int pixelWidth() const { return pixelWidth_; }
  int pixelHeight() const { return pixelHeight_; }
  int pointWidth() const { return pointWidth_; }
  int pointHeight() const { return pointHeight_; }
  // Pixels per point (2 on a typical high-DPI laptop).
  float pixelRatio() const;
  // The display's DPI where SDL knows it, 96 otherwise.
  float dpi() const;
  // Re-reads the sizes; call after a resize or a fullscreen change. True if they changed.
  bool RefreshSize();

  void ToggleFullscreen();
  bool fullscreen() const { return fullscreen_; }
  void SetVsync(bool on);

  void Swap();
  SDL_Window* handle() const { return window_; }
  Uint32 id() const { return window_ ? SDL_GetWindowID(window_) : 0; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool sdlStarted_ = false;
  bool fullscreen_ = false;
  int pixelWidth_ = 0, pixelHeight_ = 0;
  int pointWidth_ = 0, pointHeight_ = 0;
  std::string error_;
};

}  // namespace app
