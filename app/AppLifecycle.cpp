/*
 * Receives SDL's life-cycle events through an event filter and hands them to one callback as an
 * Event. What is raised on the constructing thread is handled inside the filter and kept out of
 * the queue. What is raised on another thread goes through the filter that was there before, if
 * any, and reaches the callback once someone passes it to Take.
 */
#include "app/AppLifecycle.h"

namespace app {

namespace {

// Parse and Name both read this table, so an Event without a row here prints as "?" and cannot be
// given by name.
constexpr struct {
  AppLifecycle::Event event;
  const char* name;
} kNames[] = {{AppLifecycle::Event::kBackground, "background"},
              {AppLifecycle::Event::kForeground, "foreground"},
              {AppLifecycle::Event::kTerminating, "terminating"},
              {AppLifecycle::Event::kLowMemory, "low-memory"},
              {AppLifecycle::Event::kContextLost, "context-lost"}};

}  // namespace

AppLifecycle::AppLifecycle(std::function<void(Event)> handle)
    : handle_(std::move(handle)), thread_(SDL_ThreadID()) {
  // Without this Android stops the game's thread inside the event pump while in the
  // background, and the queued events would be seen only after the process was killed.
  SDL_SetHint(SDL_HINT_ANDROID_BLOCK_ON_PAUSE, "0");
  // Read before ours is set: asked afterwards, SDL would return Filter itself, which would then
  // call itself without end.
  SDL_GetEventFilter(&previousFilter_, &previousData_);
  SDL_SetEventFilter(&AppLifecycle::Filter, this);
}

// SDL holds a raw pointer to this object as the filter's data, so the filter must be gone before
// the object is.
AppLifecycle::~AppLifecycle() { SDL_SetEventFilter(previousFilter_, previousData_); }

int AppLifecycle::Filter(void* self, SDL_Event* e) {
  auto& lifecycle = *static_cast<AppLifecycle*>(self);
  if (FromSdl(*e) && SDL_ThreadID() == lifecycle.thread_) {
    lifecycle.Take(*e);
    return 0;  // taken: it does not reach the queue a second time
  }
  if (lifecycle.previousFilter_) return lifecycle.previousFilter_(lifecycle.previousData_, e);
  return 1;
}

bool AppLifecycle::Take(const SDL_Event& e) {
  const auto event = FromSdl(e);
  if (!event) return false;
  if (handle_) handle_(*event);
  return true;
}

// The "will" and "did" steps give the same Event, so one trip to the background can call the
// handler twice.
std::optional<AppLifecycle::Event> AppLifecycle::FromSdl(const SDL_Event& e) {
  switch (e.type) {
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: return Event::kBackground;
    case SDL_APP_WILLENTERFOREGROUND:
    case SDL_APP_DIDENTERFOREGROUND: return Event::kForeground;
    case SDL_APP_TERMINATING: return Event::kTerminating;
    case SDL_APP_LOWMEMORY: return Event::kLowMemory;
    case SDL_RENDER_DEVICE_RESET: return Event::kContextLost;
    default: return std::nullopt;
  }
}

// Picks one SDL type where FromSdl accepts two, so FromSdl(ToSdl(x)) gives x back.
SDL_Event AppLifecycle::ToSdl(Event event) {
  SDL_Event e{};
  switch (event) {
    case Event::kBackground: e.type = SDL_APP_WILLENTERBACKGROUND; break;
    case Event::kForeground: e.type = SDL_APP_DIDENTERFOREGROUND; break;
    case Event::kTerminating: e.type = SDL_APP_TERMINATING; break;
    case Event::kLowMemory: e.type = SDL_APP_LOWMEMORY; break;
    case Event::kContextLost: e.type = SDL_RENDER_DEVICE_RESET; break;
  }
  return e;
}

std::optional<AppLifecycle::Event> AppLifecycle::Parse(std::string_view name) {
  for (const auto& n : kNames)
    if (name == n.name) return n.event;
  return std::nullopt;
}

const char* AppLifecycle::Name(Event event) {
  for (const auto& n : kNames)
    if (event == n.event) return n.name;
  return "?";
}

}  // namespace app
