#pragma once
// Stops the bobber when it lands on the water, splashing on the first contact of a cast.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Rigidbody;
}  // namespace engine

class BobbersController;

class BobberInteraction : public engine::Component {
 public:
  void Start() override;
  void OnCollisionEnter(engine::Collision& collision) override;

  engine::Ref<BobbersController> controller;  // found among the parents on Start
  engine::Ref<engine::Rigidbody> rigidbody;
};
