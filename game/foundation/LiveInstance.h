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

}  // namespace Tarn::Utils
