#pragma once
// Keeps each of a few animals with chance `random` when it starts and hides the rest, so that
// the banks are not the same every visit.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RandomHorseActivate : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> Objects;
  float random = 0.f;  // chance that a candidate stays

  void Start() override;
};
