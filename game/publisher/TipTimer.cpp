/*
 * Start hides the panel and schedules ShowTip, which shows it with the button locked and starts
 * Countdown to unlock it. Confirm raises the pause-panel event with "vestaContinueGame" and hides
 * the tip again.
 */
#include "game/publisher/TipTimer.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/publisher/Vesta_CanvasController.h"

void TipTimer::Start() {
  const auto& children = transform().children();
  if (!children.empty()) TipPanel = &children.front()->gameObject();
  if (auto* p = TipPanel.get()) p->SetActive(false);
  if (auto* b = Confirm_btn.get()) {
    Confirm_Text = b->gameObject()->GetComponentInChildren<engine::ui::Text>(true);
    confirmClicked_ = b->onClick.ConnectScoped(this, &TipTimer::Confirm);
  }
  Invoke("ShowTip", delay, [this] { ShowTip(); });
}

void TipTimer::ShowTip() {
  if (auto* p = TipPanel.get()) p->SetActive(true);
  // Locked before the countdown starts, so a press cannot get in ahead of it.
  if (auto* b = Confirm_btn.get()) b->interactable = false;
  StartCoroutine(Countdown());
}

engine::Routine TipTimer::Countdown() {
  // Each number is set before its one-second wait, so the button unlocks about three seconds after
  // the tip appears.
  for (int i = 3; i >= 1; --i) {
    if (auto* t = Confirm_Text.get()) t->SetText(std::to_string(i));
    co_await engine::WaitForSeconds{1.f};
  }
  if (auto* t = Confirm_Text.get())
    t->SetText(Tarn::Localization::LocalizationService::Instance().GetTextByKey("tipConfirm"));
  if (auto* b = Confirm_btn.get()) b->interactable = true;
}

void TipTimer::Confirm() {
  Vesta_CanvasController::ShowPausePanel.Raise("vestaContinueGame");
  if (auto* p = TipPanel.get()) p->SetActive(false);
}
