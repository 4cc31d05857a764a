#include "scenes/menu/RewardPanelTexts.h"

#include "game/foundation/LocalizationService.h"

void RewardPanelTexts::Start() {
  auto& texts = Tarn::Localization::LocalizationService::Instance();
  connection_ = texts.OnChangeLocalization.Connect([this] { Fill(); });
  connected_ = true;
  Fill();
}

void RewardPanelTexts::OnDestroy() {
  if (!connected_ || !Tarn::Localization::LocalizationService::HasInstance()) return;
  Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.Disconnect(connection_);
}

void RewardPanelTexts::Fill() {
  for (auto& fill : fills) fill();
}
