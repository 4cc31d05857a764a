/*
 * Refreshes the money, the level line and the experience bar each time the page is enabled, then
 * opens the achievement list, which is closed again on disabling. The list is initialised once, on
 * the first enabling that finds it.
 */
#include "game/achievements/HallOfFameMenu.h"

#include "engine/core/Engine.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"

void HallOfFameMenu::OnEnable() {
  if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, engine()))
    menu->UpdateMoneyText();
  GUIAchievementsMenu* list = achievementMenu.get();
  if (!isInit && list) {
    list->Init();
    isInit = true;
  }
  if (PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine())) {
    const int level = profile->playerLevel;
    std::string levelLine, expLine;
    // Stays full at the top level, where the experience line is left blank.
    float fill = 1.f;
    if (level < profile->playerMaxLevel) {
      const int needed = profile->GetExpToNextLevel();
      levelLine = std::to_string(level) +
                  Tarn::Localization::LocalizationService::Instance().GetTextByKey("level");
      expLine = std::to_string(profile->playerExp) + "/" + std::to_string(needed) + " EXP";
      // 50 of 200 points fill a quarter; a needed amount of zero or less gives a full bar instead
      // of a division.
      fill = needed > 0 ? static_cast<float>(profile->playerExp) / static_cast<float>(needed) : 1.f;
    } else {
      levelLine = std::to_string(level) + " LEVEL";
    }
    if (auto* t = levelText.get()) t->SetText(levelLine);
    if (auto* t = expText.get()) t->SetText(expLine);
    if (auto* s = expSlider.get()) s->SetValue(fill);
  }
  // Comes after Init, as the rows are built from the data fetched there.
  if (list) list->Open();
}

void HallOfFameMenu::OnDisable() {
  if (GUIAchievementsMenu* list = achievementMenu.get()) list->Close();
}
