/*
 * Freezes the game clock while its object is enabled, puts the earlier scale back on disable, and
 * holds the panel's button for a moment after each opening.
 */
#include "game/publisher/Vesta_PausePanelController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

void Vesta_PausePanelController::OnEnable() {
  // Must be read before the scale is set to 0, or OnDisable would restore 0 and leave the game
  // frozen.
  PauseTimeScale = engine().clock().timeScale();
  engine().clock().SetTimeScale(0.f);
  StartCoroutine(HoldButton());
}

void Vesta_PausePanelController::OnDisable() { engine().clock().SetTimeScale(PauseTimeScale); }

engine::Routine Vesta_PausePanelController::HoldButton() {
  engine::ui::Button* button = gameObject()->GetComponentInChildren<engine::ui::Button>(true);
  if (!button) co_return;
  // The button may be destroyed during the wait, so it is looked up again through a Ref instead of
  // the raw pointer. The wait is on real time because OnEnable has stopped game time.
  engine::Ref<engine::ui::Button> held = button;
  button->interactable = false;
  co_await engine::WaitForSecondsRealtime{2.f};
  if (auto* b = held.get()) b->interactable = true;
}
