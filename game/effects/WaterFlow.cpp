#include "game/effects/WaterFlow.h"

void WaterFlow::Start() {
  objects_rig.clear();
  for (engine::Rigidbody* body : gameObject()->GetComponentsInChildren<engine::Rigidbody>())
    objects_rig.push_back(body);
}

void WaterFlow::FixedUpdate() {
  engine::GameObject* direction = dirFlowTransform.get();
  if (!direction) return;
  const glm::vec3 push = direction->transform().forward();
  // Bodies that sank or were picked up since the start are simply gone from the current.
  for (const auto& ref : objects_rig)
    if (engine::Rigidbody* body = ref.get()) body->AddForce(push);
}
