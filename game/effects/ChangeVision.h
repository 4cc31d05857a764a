#pragma once
// Switches between two sets of scene objects from a control: each Change() shows one set and
// hides the other, taking turns, starting with the set isNormal names.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ChangeVision : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> NormalObjs;
  std::vector<engine::Ref<engine::GameObject>> OldObjs;
  bool isNormal = true;  // the set the next Change() shows

  void Change();
};
