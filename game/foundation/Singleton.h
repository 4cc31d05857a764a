#pragma once
// A component of which only one may be registered at a time. The first one created registers
// itself; a later copy destroys its whole scene object at once (deferred to the end of the
// frame), so a scene that brings its own copy along does not replace the running one.
//
// Deriving classes that override Awake or OnDestroy must call the base version first.

#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/foundation/TypeName.h"
#include "game/foundation/ClaimInstance.h"

namespace Tarn::Utils {

template <class T>
class Singleton : public engine::Component {
 public:
  // The registered instance, or null when none is alive in the current engine.
  static T* Instance() {
    T* live = s_instance.get();
    return live && &live->engine() == engine::Engine::CurrentOrNull() ? live : nullptr;
  }
  static void Instance(T* instance) { s_instance = instance; }
  static bool IsActive() { return Instance() != nullptr; }

  const std::string& TypeName() const { return typeName_; }
  void TypeName(std::string name) { typeName_ = std::move(name); }

  virtual void GameSetup() {}
  virtual void SaveState() {}
  virtual void GameDestroy() {}

 protected:
  void Awake() override {
    typeName_ = QualifiedTypeName<T>();
    if (ClaimInstanceOnce(s_instance, *static_cast<T*>(this), false) == Claim::Taken) GameSetup();
  }

  void OnDestroy() override {
    // The handle reads as empty by itself once this object is gone; nothing to clear.
    if (s_instance.get() == static_cast<T*>(this)) {
      SaveState();
      GameDestroy();
    }
  }

  void OnApplicationQuit() override { SaveState(); }
  void OnApplicationPause(bool) override { SaveState(); }

 private:
  static inline engine::Ref<T> s_instance;
  std::string typeName_;
};

}  // namespace Tarn::Utils
