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

}  // namespace Tarn::Utils
