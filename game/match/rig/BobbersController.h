#pragma once
// The bobber's splash particles and the floating distance label over it.

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
class TextMesh;
}  // namespace engine

class BobbersController : public engine::Component {
 public:
  void Start() override;

  // Splash with sound where the bobber hits the water.
  void Emit(glm::vec3 pos);
  // Splash without sound where the effect already is (strikes, swipe hints).
  void Emit();
  // Shows at most four characters of s plus "m"; an empty s clears the label.
  void SetTextMesh(std::string s);

  bool isCanEmit = true;  // not yet splashed down on this cast
  engine::Ref<engine::GameObject> particleTransform;
  engine::Ref<engine::ParticleSystem> particle;  // found under particleTransform on Start
  engine::Ref<engine::TextMesh> textMesh;
};
