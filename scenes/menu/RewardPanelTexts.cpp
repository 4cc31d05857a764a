/*
 * Runs the registered fills once at start, then after each language change while the connection is
 * held.
 */
#include "scenes/menu/RewardPanelTexts.h"

#include "game/foundation/LocalizationService.h"

void RewardPanelTexts::Start() {
  auto& texts = Tarn::Localization::LocalizationService::Instance();
  languageChanged_ = texts.OnChangeLocalization.ConnectScoped([this] { Fill(); });
  Fill();
}

void RewardPanelTexts::Fill() {
  for (auto& fill : fills) fill();
}
