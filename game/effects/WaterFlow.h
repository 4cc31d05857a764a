#pragma once
// A current that pushes the floating bodies below this object along the forward direction of
// dirFlowTransform, a little on every physics step.

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class WaterFlow : public engine::Component {
 public:
  engine::Ref<engine::GameObject> dirFlowTransform;         // its forward is the current
  std::vector<engine::Ref<engine::Rigidbody>> objects_rig;  // found when it starts

  void Start() override;
  void FixedUpdate() override;
};
