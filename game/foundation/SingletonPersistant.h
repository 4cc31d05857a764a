#pragma once
// A Singleton that survives scene loads.

#include "engine/core/Engine.h"
#include "game/foundation/Singleton.h"

namespace Tarn::Utils {

template <class T>
class SingletonPersistant : public Singleton<T> {
 public:
  void GameSetup() override {
    this->engine().scenes().DontDestroyOnLoad(*this->gameObject());
    Singleton<T>::GameSetup();
  }
};

}  // namespace Tarn::Utils
