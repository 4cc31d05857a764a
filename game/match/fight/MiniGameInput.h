#pragma once
// The player's ways into the two mini-games besides tapping the screen: while the arrow strip
// is up, a swipe, an arrow key, W A S D or the gamepad's D-pad answers the arrow waiting
// (codes 1 left, 2 right, 3 up, 4 down); while the catch button shows, Space, Return or the
// gamepad's A press it. The arrow keys turn the view the rest of the time, so the look
// control rests while the strip is up.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class ArrowController;

namespace engine::ui {
class Button;
}

class MiniGameInput : public engine::Component {
 public:
  void Update() override;
  void OnDisable() override;

  engine::Ref<ArrowController> arrows;
  engine::Ref<engine::ui::Button> catchButton;
  engine::Ref<engine::Component> lookControl;  // disabled while the arrow strip is up
  float neededDelta = 120.f;                   // pixels of drag along one axis for a swipe

  // The direction code of a drag from `from` to `to`, 0 when it is too short. Sideways wins
  // over up and down, as for the fight's swipes.
  static int SwipeCode(glm::vec2 from, glm::vec2 to, float neededDelta);

 private:
  bool StripShown() const;
  void RestLook(bool rest);

  glm::vec2 dragStart_{0.f};
  bool dragging_ = false;
  bool restedLook_ = false;
};
