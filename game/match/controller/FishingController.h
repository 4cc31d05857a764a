#pragma once
// Kept because scenes carry it; it has no behaviour of its own.

#include "engine/scene/Component.h"

class FishingController : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};
