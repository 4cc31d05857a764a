#include "game/effects/ScalerByDistance.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/render/Camera.h"

bool ScalerByDistance::DistanceToCamera(float& distance) const {
  const engine::Camera* camera = engine::Camera::main(engine());
  if (!camera) return false;
  distance = glm::distance(camera->transform().position(), transform().position());
  return true;
}

void ScalerByDistance::Start() {
  if (!DistanceToCamera(startingDistance)) startingDistance = 0.f;
  startingScale = transform().localScale;
}

void ScalerByDistance::Update() {
  engine::GameObject* target = go.get();
  float distance = 0.f;
  // Right on the camera there is no ratio to keep: the object stays as it started.
  if (!target || startingDistance <= 1e-4f || !DistanceToCamera(distance)) return;
  target->transform().localScale = startingScale * std::pow(distance / startingDistance, exponent);
}
