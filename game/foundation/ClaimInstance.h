#pragma once
// The registration step of the publisher kit's single-instance components, written once: the
// first copy in a run takes the static handle (and, when asked, survives scene loads); a
// later copy destroys its own scene object. A handle left by another engine (a finished test
// run) is not this run's and is taken over.

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "game/foundation/LiveInstance.h"

namespace Tarn::Utils {

// True when self is (now) the registered instance; false when it has removed itself.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self, bool surviveSceneLoads) {
  T* live = LiveInstance(instance, self.engine());
  if (live == &self) return true;
  if (live) {
    self.engine().Destroy(self.gameObject());
    return false;
  }
  instance = &self;
  if (surviveSceneLoads) self.engine().scenes().DontDestroyOnLoad(*self.gameObject());
  return true;
}

// The registered instance, if it belongs to the engine that is running now.
template <class T>
T* CurrentInstance(const engine::Ref<T>& instance) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? LiveInstance(instance, *e) : nullptr;
}

}  // namespace Tarn::Utils
