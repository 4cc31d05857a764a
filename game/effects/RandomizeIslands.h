#pragma once
// Shows each island with chance `chance` and turns every one to a random heading when it is
// created, so that the skyline differs from visit to visit.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class RandomizeIslands : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> islands;
  float chance = 0.5f;

  void Awake() override;
};
