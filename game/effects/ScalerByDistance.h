#pragma once
// Keeps an object readable at any distance from the camera: the scale of `go` follows the
// camera's distance to this object, as (distance / startingDistance) ^ exponent times the
// scale it had at the start. An exponent of 1 keeps its size on screen; smaller values let
// it shrink a little with distance, as the eye expects. At the starting distance the scale
// is the starting scale.

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ScalerByDistance : public engine::Component {
 public:
  float startingDistance = 0.f;  // taken when it starts
  glm::vec3 startingScale{1.f};  // taken when it starts
  engine::Ref<engine::GameObject> go;
  float exponent = 1.f;

  void Start() override;
  void Update() override;

 private:
  bool DistanceToCamera(float& distance) const;
};
