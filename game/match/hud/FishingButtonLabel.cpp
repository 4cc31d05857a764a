/*
 * Maps the match's phase to a text key and keeps the button's caption equal to that key's text in
 * the current language.
 */
#include "game/match/hud/FishingButtonLabel.h"

#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"

const char* FishingButtonLabel::KeyOf(Phase phase) {
  switch (phase) {
    case Phase::Ready: return "startFishingButton";
    case Phase::Aiming: return "throwFishingButton";
    case Phase::Waiting: return "waitFishingButton";
    case Phase::Fighting: return "reelFishingButton";
    case Phase::Landing: return "landingFishingButton";
    case Phase::ReelingIn: return "reelInFishingButton";
  }
  return "startFishingButton";
}

void FishingButtonLabel::LateUpdate() {
  engine::ui::Text* text = label.get();
  // Without a phase source the caption stays as others wrote it.
  if (!text || !phase) return;
  std::string wanted =
      Tarn::Localization::LocalizationService::Instance().GetTextByKey(KeyOf(phase()));
  // Compared first, so an unchanged caption is not set again every frame.
  if (text->text() != wanted) text->SetText(std::move(wanted));
}
