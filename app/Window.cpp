#include "app/Window.h"

#include "app/ForeignLeakGuard.h"
#include "app/GlFunctions.h"

namespace app {

Window::~Window() {
  const ForeignLeakGuard guard;
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_Quit();
}

bool Window::Open(const std::string& title, int widthPoints, int heightPoints, bool fullscreen,
                  bool vsync) {
  const ForeignLeakGuard guard;
  // Touches arrive as touches; the input mapper decides what a finger means, so SDL must not
  // invent mouse clicks from them (nor touches from the mouse).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // A game in the background keeps its window; SDL would otherwise minimise a fullscreen
  // window on focus loss.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER) != 0) {
    // Pads are a bonus: a machine without the joystick subsystem still gets its window.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      error_ = std::string("cannot start the video system: ") + SDL_GetError();
      return false;
    }
  }
  sdlStarted_ = true;

  // OpenGL ES 3.0, as on phones and in browsers: one set of shaders and calls everywhere.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             widthPoints, heightPoints, flags);
  if (!window_) {
    error_ = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  fullscreen_ = fullscreen;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("cannot get an OpenGL ES 3.0 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  std::string missing;
  if (!LoadGlFunctions(&missing)) {
    error_ = "the OpenGL ES driver has no " + missing;
    return false;
  }
  SetVsync(vsync);
  RefreshSize();
  return true;
}

void Window::SetVsync(bool on) {
  if (!on) {
    SDL_GL_SetSwapInterval(0);
    return;
  }
  // Adaptive sync where the driver has it, plain vsync otherwise.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

float Window::pixelRatio() const {
  return pointWidth_ > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth_) : 1.f;
}

float Window::dpi() const {
  float ddpi = 0, hdpi = 0, vdpi = 0;
  const int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  if (SDL_GetDisplayDPI(display < 0 ? 0 : display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0)
    return ddpi;
  return 96.f * pixelRatio();
}

bool Window::RefreshSize() {
  int pw = 0, ph = 0, w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &pw, &ph);
  SDL_GetWindowSize(window_, &w, &h);
  // A minimised window reports nothing; keep the last good size so nothing divides by zero.
  if (pw <= 0 || ph <= 0 || w <= 0 || h <= 0) return false;
  const bool changed =
      pw != pixelWidth_ || ph != pixelHeight_ || w != pointWidth_ || h != pointHeight_;
  pixelWidth_ = pw;
  pixelHeight_ = ph;
  pointWidth_ = w;
  pointHeight_ = h;
  return changed;
}

void Window::ToggleFullscreen() {
  fullscreen_ = !fullscreen_;
  SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  RefreshSize();
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace app
