/*
 * Fills its label once at Start with the localized text for a fish count or a required level,
 * formatted with count.
 */
#include "game/menu/GetLevelOrFish.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"

void GetLevelOrFish::Start() {
  engine::ui::Text* label = text.get();
  if (!label) return;
  const char* key = rareOrFish == RareOrFish::getFish ? "rareFishToOpen" : "requiredLevel";
  label->SetText(
      engine::Format(Tarn::Localization::LocalizationService::Instance().GetTextByKey(key), count));
}
