#pragma once
// A single-instance component that is there whenever it is asked for: Instance() returns the
// remembered live instance, else one found in the loaded scenes, else a new one on its own
// object (named after the type, surviving scene loads). A scene may still hold its own copy;
// whichever is found first is the one Instance() keeps.
//
// Outside a scene build the new component's Awake has run when Instance() returns. Asked for
// from inside a scene builder, the component wakes with the rest of the scene, after the
// builder; until then it answers as an uninitialised instance would.
//
// Deriving classes that override Awake or OnDestroy must call the base version first.

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/foundation/TypeName.h"
#include "game/foundation/ClaimInstance.h"

namespace Tarn::Localization {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T& Instance() {
    if (T* live = Live()) return *live;
    engine::Engine& e = engine::Engine::Current();
    if (T* found = e.FindObjectOfType<T>()) {
      s_Instance = found;
      return *found;
    }
    engine::GameObject* object = e.CreateGameObject(Utils::ShortTypeName<T>());
    e.scenes().DontDestroyOnLoad(*object);
    T* made = object->AddComponent<T>();
    s_Instance = made;
    return *made;
  }

  // True while a live instance is remembered; never creates one.
  static bool HasInstance() { return Live() != nullptr; }

 protected:
  // Run when the component is destroyed; nothing to do in the base.
  virtual void OnSingletonDestroy() {}

  void Awake() override {
    // Registered here as well as in Instance(), so that lookups made during the component's
    // own Awake (and by a scene that holds its own copy) find it instead of making another.
    Utils::RegisterIfFree(s_Instance, *static_cast<T*>(this));
  }

  void OnDestroy() override {
    if (s_Instance.get() == static_cast<T*>(this)) s_Instance.reset();
    OnSingletonDestroy();
  }

 private:
  static T* Live() {
    T* live = s_Instance.get();
    return live && &live->engine() == engine::Engine::CurrentOrNull() ? live : nullptr;
  }

  static inline engine::Ref<T> s_Instance;
};

}  // namespace Tarn::Localization
