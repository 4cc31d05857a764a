#pragma once
// A scene object as a map key. The key is the object's identity, not its address: it stays
// valid (and distinct) after the object is destroyed, and a new object that happens to reuse
// the address never finds the old one's entry.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace Tarn::Utils {

class SceneObjectKey {
 public:
  SceneObjectKey() = default;
  SceneObjectKey(engine::GameObject* object)
      : object_(object), id_(object ? object->instanceId() : 0) {}

  // The object, or null once it has been destroyed.
  engine::GameObject* get() const { return object_.get(); }
  std::uint64_t id() const { return id_; }

  friend bool operator==(const SceneObjectKey& a, const SceneObjectKey& b) {
    return a.id_ == b.id_;
  }

  struct Hash {
    std::size_t operator()(const SceneObjectKey& key) const {
      return std::hash<std::uint64_t>{}(key.id_);
    }
  };

 private:
  engine::Ref<engine::GameObject> object_;
  std::uint64_t id_ = 0;
};

}  // namespace Tarn::Utils
