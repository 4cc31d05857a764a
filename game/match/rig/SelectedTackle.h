#pragma once
// Puts the tackle the player chose on show. The scene carries a model of every rod and every
// bobber; the match mounts the chosen ones when it starts, and this, starting right after it,
// hides the others and points the rig's effects and the fish's indicators at the chosen bobber,
// which the scene could not know when it was laid out.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class FishController;
class GameController;

namespace scenes {

class SelectedTackle : public engine::Component {
 public:
  void Start() override;

  engine::Ref<GameController> match;
  engine::Ref<FishController> fish;
};

}  // namespace scenes
