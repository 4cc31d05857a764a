/*
 * Runs a three-panel canvas where opening a screen usually means raising ALL_Vesta_Panel_Close,
 * which comes back to closeallPanel, and then activating one panel. A press on StartButton leads
 * through StartGame to LoadRoutine, which fills the slider, waits out the minimum time and ends by
 * raising ShowPausePanel, answered by ShowPauseInfo. The async member doubles as the busy flag
 * from the start of the load until that routine finishes.
 */
#include "game/publisher/Vesta_CanvasController.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LocalizationService.h"

void Vesta_CanvasController::Start() {
  // Only the registered canvas listens: a later scene's copy is on its way out.
  if (!Tarn::Utils::ClaimInstance(instance, *this, true)) return;
  closeAll_ = ALL_Vesta_Panel_Close.In(engine()).ConnectScoped(
      this, &Vesta_CanvasController::closeallPanel);
  showPause_ =
      ShowPausePanel.In(engine()).ConnectScoped(this, &Vesta_CanvasController::ShowPauseInfo);
  if (auto* slider = LoadingSlider.get()) slider->interactable = false;
  // Raised once closeAll_ is connected, so this canvas hides its own panels too; HomePanel comes
  // on last because the close would hide it.
  ALL_Vesta_Panel_Close.Raise();
  if (auto* button = StartButton.get())
    startClicked_ = button->onClick.ConnectScoped(this, &Vesta_CanvasController::StartGame);
  engine::SetActive(HomePanel, true);
}

void Vesta_CanvasController::StartGame() {
  // A second press while loading would start a second load over the first.
  if (async) return;
  ALL_Vesta_Panel_Close.Raise();
  engine::SetActive(LoadingPanel, true);
  StartCoroutine(LoadRoutine());
}

engine::Routine Vesta_CanvasController::LoadRoutine() {
  auto& scenes = engine().scenes();
  const auto next = scenes.NameOfBuildIndex(1);
  if (!next) {
    engine().log().Error("Vesta_CanvasController: no scene with build index 1 to start");
    co_return;
  }
  async = scenes.LoadSceneAsync(*next);
  double shown = 0;
  while (async && !async->isDone()) {
    progressValue = async->progress() >= 0.9f ? 1.f : async->progress();
    if (auto* slider = LoadingSlider.get()) slider->SetValue(progressValue);
    co_await engine::NextFrame{};
    shown += engine().clock().unscaledDeltaTime();
  }
  progressValue = 1.f;
  if (auto* slider = LoadingSlider.get()) slider->SetValue(1.f);
  // A load that took 0.5 s leaves 1.5 s to wait; the wait is on real time because the time scale
  // is 0 by then.
  if (shown < MINI_LOADING_TIME) {
    engine().clock().SetTimeScale(0.f);
    co_await engine::WaitForSecondsRealtime{static_cast<float>(MINI_LOADING_TIME - shown)};
  }
  // Back to 1 before the pause panel opens: a Vesta_PausePanelController on it saves the scale it
  // finds, and would otherwise save and later restore 0.
  engine().clock().SetTimeScale(1.f);
  async.reset();
  ALL_Vesta_Panel_Close.Raise();
  ShowPausePanel.Raise("vestaEnterGame");
}

void Vesta_CanvasController::ShowPauseInfo(std::string str) {
  VestaADManager::ShowOPPO();
  VestaADManager::ShowVIVO();
  engine::SetActive(PausePanel, true);
  if (auto* text = _infoText.get())
    text->SetText(Tarn::Localization::LocalizationService::Instance().GetTextByKey(str));
}

void Vesta_CanvasController::closeallPanel() {
  engine::SetActive(HomePanel, false);
  engine::SetActive(LoadingPanel, false);
  engine::SetActive(PausePanel, false);
}
