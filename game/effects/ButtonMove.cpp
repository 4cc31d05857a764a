/*
 * Launches the height and opacity tweens together, so both run for two seconds.
 */
#include "game/effects/ButtonMove.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

void ButtonMove::Start() {
  engine::LocalMoveY(transform(), 100.f, 2.f);
  if (auto* group = GetComponent<engine::ui::CanvasGroup>()) engine::Fade(*group, 1.f, 2.f);
}
