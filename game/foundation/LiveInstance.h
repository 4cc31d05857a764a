#pragma once
// The registered instance of a single-instance component, if it belongs to the given engine.
// The static handle outlives engines: one set by another engine still alive (tests keep two
// side by side) is not this run's instance, and reads as absent here.

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"

namespace Tarn::Utils {

template <class T>
T* LiveInstance(const engine::Ref<T>& instance, const engine::Engine& engine) {
  T* live = instance.get();
  return live && &live->engine() == &engine ? live : nullptr;
}

// The registered instance of the current engine, or else the first one of its loaded scenes
// (inactive ones too), which then becomes the registered one; null without an engine or any.
template <class T>
T* LiveOrFound(engine::Ref<T>& instance) {
  engine::Engine* current = engine::Engine::CurrentOrNull();
  if (!current) return nullptr;
  if (T* live = LiveInstance(instance, *current)) return live;
  instance = current->FindObjectOfType<T>(true);
  return instance.get();
}

// What a child answers to: the one its scene builder wired, or else, for a scene or a test that
// left it unwired, the first one of the current engine's loaded scenes (inactive ones too).
// Nothing is remembered, so a wiring made later is taken as soon as it is there.
template <class T>
T* WiredOrFound(const engine::Ref<T>& wired) {
  if (T* live = wired.get()) return live;
  engine::Engine* current = engine::Engine::CurrentOrNull();
  return current ? current->FindObjectOfType<T>(true) : nullptr;
}

// The same, searching the given engine's active objects only: for a child that may be used
// before any parent has laid it out (a shop's items and views).
template <class T>
T* WiredOrFound(const engine::Ref<T>& wired, const engine::Engine& e) {
  if (T* live = wired.get()) return live;
  return e.FindObjectOfType<T>();
}

}  // namespace Tarn::Utils
