/*
 * Logs the requested duration and a fixed line, then starts a rotation shake on its own transform.
 */
#include "game/match/rig/CameraShake.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/tween/Tweens.h"

void CameraShake::ShakeCamera(float duration) {
  engine().log().Info(engine::NumberText(duration));
  engine().log().Info("ShakeShakeCamera");
  engine::ShakeRotation(transform(), duration, 5.f, 5, 5.f, true);
}
