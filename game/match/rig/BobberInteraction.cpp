#include "game/match/rig/BobberInteraction.h"

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobbersController.h"

void BobberInteraction::Start() {
  controller = gameObject()->GetComponentInParent<BobbersController>();
  rigidbody = GetComponent<engine::Rigidbody>();
}

void BobberInteraction::OnCollisionEnter(engine::Collision& collision) {
  engine::GameObject* other = collision.gameObject.get();
  if (!other || !other->CompareTag("Water")) return;
  // Only the first touch of a cast splashes: the bobber bobs on the water and touches it again.
  BobbersController* effects = controller.get();
  if (effects && effects->isCanEmit) {
    effects->Emit(transform().position() - glm::vec3(0.f, 0.1f, 0.f));
    AudioController::StopReelAudio();
  }
  if (auto* body = rigidbody.get()) body->SetVelocity(glm::vec3(0.f));
}
