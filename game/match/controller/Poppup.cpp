#include "game/match/controller/Poppup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/VestaADManager.h"
#include "game/match/controller/TimeScaleController.h"

void Poppup::Show(std::string text) {
  if (auto* label = messageText.get()) label->SetText(std::move(text));
  if (auto* box = poppupGO.get()) box->SetActive(true);
  KillHideRoutine();
  hideRoutine = StartCoroutine(AutoHide());
  engine().clock().SetTimeScale(0.f);
}

void Poppup::Hide() {
  VestaADManager::ShowADOnAnyWhere();
  KillHideRoutine();
  if (auto* box = poppupGO.get()) box->SetActive(false);
  // Back to the speed the game runs at when nothing holds it: a box closed while the bobber
  // is still being reeled in must not end the rig's slow motion early (its screen effect
  // would stay up at full speed). A scene without a time-scale controller runs at 1.
  const TimeScaleController* scale = TimeScaleController::instance.get();
  engine().clock().SetTimeScale(scale ? scale->tempTimeScale : 1.f);
  if (showAdd) {
    if (auto* ads = TarnAds_Show::Instance.get()) ads->ShowNow();
    showAdd = false;
    // The end-of-match panel stays behind the box with the game stopped.
    engine().clock().SetTimeScale(0.f);
  }
}

void Poppup::KillHideRoutine() {
  if (hideRoutine) StopCoroutine(hideRoutine);
  hideRoutine = {};
}

engine::Routine Poppup::AutoHide() {
  co_await engine::WaitForSeconds{autoHideTime};
  // This routine is finishing: Hide must not try to stop it again.
  hideRoutine = {};
  Hide();
}

bool Poppup::isShown() const {
  const auto* box = poppupGO.get();
  return box && box->activeInHierarchy();
}

std::optional<nlohmann::json> Poppup::DescribeState() const {
  const auto* label = messageText.get();
  return nlohmann::json{{"shown", isShown()}, {"text", label ? label->text() : std::string()}};
}
