#pragma once
// Rotation shakes as offsets on top of a rest rotation, per shaken object. Two shakes on the
// same camera (a bite and a swipe a moment later) add up instead of each restoring the other's
// half-shaken pose when it ends, and a rotation that other code sets meanwhile (the rig's
// look-at) becomes the new rest rather than being undone. When the last shake of an object
// ends, the object is left exactly at its rest rotation.

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class RotationShakes {
 public:
  std::uint64_t NewKey() { return ++lastKey_; }

  // The shake `key` now tilts target's local rotation by offset.
  void Set(GameObject& target, std::uint64_t key, const glm::quat& offset);
  // The shake `key` is over; its object settles at once.
  void Remove(std::uint64_t key);
  // Writes every shaken object's rest rotation times its offsets.
  void Apply();

  bool IsShaking(const GameObject& target) const;

 private:
  struct Layer {
    Ref<GameObject> target;
    glm::quat rest;
    glm::quat written;  // what the last write left in localRotation
    std::vector<std::pair<std::uint64_t, glm::quat>> offsets;
  };

  // False once the layer has nothing left to do.
  static bool ApplyLayer(Layer& layer);

  std::vector<Layer> layers_;
  std::uint64_t lastKey_ = 0;
};

}  // namespace engine
