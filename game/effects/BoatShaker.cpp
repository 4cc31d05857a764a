#include "game/effects/BoatShaker.h"

#include "engine/tween/Tweens.h"

void BoatShaker::Start() {
  engine::Transform& t = transform();
  const glm::vec3 tipped = t.localEulerAngles() + deltaRot * t.right();
  // Eased at both ends, as a hull slows before the swell turns it back.
  engine::LocalMoveY(t, t.localPosition.y + deltaYPos, duration)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
  engine::LocalRotate(t, tipped, duration)
      ->SetLoops(-1, engine::LoopType::Yoyo)
      .SetEase(engine::Ease::InOutSine);
}
