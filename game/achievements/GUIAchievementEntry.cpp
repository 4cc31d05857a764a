#include "game/achievements/GUIAchievementEntry.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/achievements/Achievement.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"

void GUIAchievementEntry::SetAchievementText(const std::string& text) {
  if (auto* t = achievementText.get()) t->SetText(text);
}
void GUIAchievementEntry::SetAchievementCountText(const std::string& text) {
  if (auto* t = achievementCountText.get()) t->SetText(text);
}
void GUIAchievementEntry::SetGoldText(const std::string& text) {
  if (auto* t = goldText.get()) t->SetText(text);
}

void GUIAchievementEntry::SetAchievementState(Achievement& achievement,
                                              std::function<void()> afterClaim) {
  const auto& info = achievement.info;
  engine::Color back = colorClosedAchievement;
  engine::Color title = engine::colors::white;
  if (info.completed && info.giveRewardToPlayer) {
    back = colorOpenedAchievement;
    title = colorTextCompletedAchievement;
  } else if (info.completed) {
    back = colorCompletedAchievement;
  }
  if (auto* image = backImage.get()) image->SetColor(back);
  if (auto* t = achievementText.get()) t->SetColor(title);
  const bool waiting = info.giveRewardToPlayer;
  if (auto* image = goldImage.get()) image->SetEnabled(waiting);
  if (auto* t = goldText.get()) t->SetEnabled(waiting);
  auto* button = achievementButton.get();
  if (!button) return;
  button->interactable = waiting;
  // A claim button of its own (not the whole row) goes away with the reward it pays.
  if (button->gameObject() != gameObject()) button->gameObject()->SetActive(waiting);
  // The row outlives neither the list nor the achievement: the list rebuilds its rows after
  // every claim, and the asset lives with the profile. The handler goes with the row.
  Achievement* claimed = &achievement;
  engine::Engine* e = &engine();
  claim_ = button->onClick.ConnectScoped([claimed, afterClaim = std::move(afterClaim), e] {
    // Once only, whatever presses the row: the flag is the record that the reward was paid.
    if (!claimed->info.giveRewardToPlayer) return;
    claimed->info.giveRewardToPlayer = false;
    if (PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, *e)) {
      profile->AddGold(claimed->rewardMoney);
      // Saved at once: the money is in the store already, and a run killed before the next save
      // point would otherwise find the reward waiting again and pay it twice.
      profile->SaveData();
    }
    if (afterClaim) afterClaim();
    if (MenuController* menuController = Tarn::Utils::LiveInstance(MenuController::instance, *e))
      menuController->UpdateMoneyText();
  });
}
