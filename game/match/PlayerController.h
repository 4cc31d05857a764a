#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class PlayerController : public engine::Component {
 public:
  void ZeroPosibleFish();
  void AddPosibleFish(int i);
  bool GetIsHavePosibleFish() const;
  int GetRandomPosibleFishId();

  std::vector<int> randomListInt;
  std::vector<engine::Ref<engine::GameObject>> randomList;
};
