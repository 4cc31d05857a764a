/*
 * Fills the caught-fish card, shows it and hides it again after a delay. The last weight is kept,
 * so that a change of language can write it again without a new call to SetFishInfo.
 */
#include "game/match/hud/FishInfoController.h"

#include "engine/core/Engine.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/WeightFormat.h"
#include "engine/ui/Text.h"

void FishInfoController::Awake() {
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] { ShowWeight(); });
}

void FishInfoController::SetFishInfo(std::string name, float weight) {
  if (auto* label = fishNameText.get()) label->SetText(std::move(name));
  weight_ = weight;
  // Set before ShowWeight, which writes nothing without it; until then a language change cannot
  // put a weight of 0 on the card.
  shown_ = true;
  ShowWeight();
}

void FishInfoController::ShowWeight() {
  if (auto* label = fishWeightText.get(); label && shown_)
    label->SetText(WeightFormat::Text(weight_));
}

void FishInfoController::ShowInfo(float duration) {
  gameObject()->SetActive(true);
  StartCoroutine(WaitToClose(duration));
}

engine::Routine FishInfoController::WaitToClose(float dur) {
  co_await engine::WaitForSeconds{dur};
  gameObject()->SetActive(false);
}
