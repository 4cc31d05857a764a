#include "engine/tween/RotationShakes.h"

#include <algorithm>

namespace engine {

void RotationShakes::Set(GameObject& target, std::uint64_t key, const glm::quat& offset) {
  auto layer = std::find_if(layers_.begin(), layers_.end(),
                            [&](const Layer& l) { return l.target.get() == &target; });
  if (layer == layers_.end()) {
    const glm::quat now = target.transform().localRotation;
    layers_.push_back(Layer{&target, now, now, {}});
    layer = layers_.end() - 1;
  }
  for (auto& [k, q] : layer->offsets)
    if (k == key) {
      q = offset;
      return;
    }
  layer->offsets.emplace_back(key, offset);
}

void RotationShakes::Remove(std::uint64_t key) {
  for (auto& layer : layers_)
    std::erase_if(layer.offsets, [&](const auto& entry) { return entry.first == key; });
  Apply();
}

void RotationShakes::Apply() {
  std::erase_if(layers_, [](Layer& layer) { return !ApplyLayer(layer); });
}

bool RotationShakes::ApplyLayer(Layer& layer) {
  GameObject* target = layer.target.get();
  if (!target) return false;
  glm::quat& local = target->transform().localRotation;
  // Someone else set the rotation since our last write (a look-at, the look control): what
  // they set is where the object should rest, and the shake goes on around that.
  if (local != layer.written) layer.rest = local;
  if (layer.offsets.empty()) {
    local = layer.rest;
    return false;
  }
  glm::quat combined(1, 0, 0, 0);
  for (const auto& entry : layer.offsets) combined = combined * entry.second;
  layer.written = glm::normalize(layer.rest * combined);
  local = layer.written;
  return true;
}

bool RotationShakes::IsShaking(const GameObject& target) const {
  return std::any_of(layers_.begin(), layers_.end(), [&](const Layer& l) {
    return l.target.get() == &target && !l.offsets.empty();
  });
}

}  // namespace engine
