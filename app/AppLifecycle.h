#pragma once
// The application's life cycle as SDL reports it: a phone sends the game to the background,
// brings it back, warns of low memory and terminates it, often killing the process soon after
// the warning with no quit at all; its GL context can be lost on the way.
//
// iOS (and the desktop) raise these events inside the system's own callback on the game's
// thread, and the process may be frozen the moment that callback returns: so they are taken
// at once, from SDL's event filter, before SDL_PushEvent or the system callback returns.
// Android raises them on its Java thread instead; those wait in the queue for the game's loop,
// which keeps pumping events in the background for that reason.

#include <SDL.h>

#include <functional>
#include <optional>
#include <string_view>

namespace app {

class AppLifecycle {
 public:
  enum class Event { kBackground, kForeground, kTerminating, kLowMemory, kContextLost };

  // Installs the filter; handle runs on the game's thread only.
  explicit AppLifecycle(std::function<void(Event)> handle);
  ~AppLifecycle();
  AppLifecycle(const AppLifecycle&) = delete;
  AppLifecycle& operator=(const AppLifecycle&) = delete;

  // A life-cycle event that reached the queue (one raised on another thread): handled here,
  // true. False for any other event.
  bool Take(const SDL_Event& e);

  static std::optional<Event> FromSdl(const SDL_Event& e);
  // The SDL event a phone would send for it, for --app-event and tests.
  static SDL_Event ToSdl(Event event);
  // "background", "foreground", "terminating", "low-memory", "context-lost".
  static std::optional<Event> Parse(std::string_view name);
  static const char* Name(Event event);

 private:
  static int Filter(void* self, SDL_Event* e);

  std::function<void(Event)> handle_;
  SDL_threadID thread_;
  SDL_EventFilter previousFilter_ = nullptr;
  void* previousData_ = nullptr;
};

}  // namespace app
