#pragma once
// How a single-instance component registers itself, written once. The static handle outlives
// engines, so an instance left by another engine (a finished test run) is not this run's and
// never counts as taken.
//
// - ClaimInstance: the first copy in a run takes the handle (and, when asked, survives scene
//   loads); a later copy destroys its own scene object. For what a scene may bring along again
//   and that must stay one (the profile, the catalog, the ad wrapper, the publisher's panels).
// - RegisterIfFree: the first copy takes the handle; a later one stays, unregistered.
// - TakeOverInstance: the newest copy takes the handle (the components of the scene just
//   loaded, such as the match or the menu).

#include "engine/core/Engine.h"
#include "engine/scene/Ref.h"
#include "game/foundation/LiveInstance.h"

namespace Tarn::Utils {

enum class Claim {
  Taken,        // self has just become the instance: the moment to set itself up
  AlreadyHeld,  // self already was the instance
  Refused,      // another live instance holds the handle; self's object is being destroyed
};

template <class T>
Claim ClaimInstanceOnce(engine::Ref<T>& instance, T& self, bool surviveSceneLoads) {
  T* live = LiveInstance(instance, self.engine());
  if (live == &self) return Claim::AlreadyHeld;
  if (live) {
    self.engine().Destroy(self.gameObject());
    return Claim::Refused;
  }
  instance = &self;
  if (surviveSceneLoads) self.engine().scenes().DontDestroyOnLoad(*self.gameObject());
  return Claim::Taken;
}

// True when self is (now) the registered instance; false when it has removed itself.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& self, bool surviveSceneLoads) {
  return ClaimInstanceOnce(instance, self, surviveSceneLoads) != Claim::Refused;
}

// True when self is (now) the registered instance.
template <class T>
bool RegisterIfFree(engine::Ref<T>& instance, T& self) {
  T* live = LiveInstance(instance, self.engine());
  if (!live) instance = &self;
  return !live || live == &self;
}

template <class T>
void TakeOverInstance(engine::Ref<T>& instance, T& self) {
  instance = &self;
}

// The registered instance, if it belongs to the engine that is running now.
template <class T>
T* CurrentInstance(const engine::Ref<T>& instance) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e ? LiveInstance(instance, *e) : nullptr;
}

}  // namespace Tarn::Utils
