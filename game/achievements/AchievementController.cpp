#include "game/achievements/AchievementController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "game/achievements/AchievementsData.h"
#include "game/foundation/LiveInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/controller/GameController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"

namespace {

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

}  // namespace

void AchievementController::Start() {
  PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine());
  if (!profile || !profile->achievementsData) {
    engine().log().Warning(
        "AchievementController: no profile with achievements; nothing is tracked");
    return;
  }
  achievementsData = profile->achievementsData;
  achievementsData->ListenAchievementChanges(engine());
  for (auto& a : achievementsData->achievements)
    if (a) a->Completed.Connect(this, &AchievementController::AchievementController_Completed);
  tracking_ = true;
}

void AchievementController::OnDisable() {
  if (!tracking_ || !achievementsData) return;
  tracking_ = false;
  achievementsData->UnlistenAchievementChanges(engine());
  for (auto& a : achievementsData->achievements)
    if (a) a->Completed.Disconnect(this, &AchievementController::AchievementController_Completed);
}

void AchievementController::AchievementController_Completed(Achievement& achievement) {
  // The notice names the achievement as the list does: by its title in the player's language.
  ShowAchievement("", Localized(achievement.localizationKeyName));
}

void AchievementController::ShowAchievement(const std::string&, const std::string& name) {
  engine().log().Info("Achievement notice: " + name);
  pending_.push_back({name, Localized("getAchiv")});
}

void AchievementController::ShowOnBanner(const Notice& notice) {
  if (auto* t = noticeTitle.get()) t->SetText(notice.title);
  if (auto* t = noticeText.get()) t->SetText(notice.line);
  noticeBanner->SetActive(true);
  bannerUntil_ = engine().clock().unscaledTime() + noticeSeconds;
}

void AchievementController::Update() {
  if (engine::GameObject* banner = noticeBanner.get()) {
    const bool up = banner->activeSelf();
    if (up && engine().clock().unscaledTime() < bannerUntil_) return;
    if (up) banner->SetActive(false);
    if (pending_.empty()) return;
    ShowOnBanner(pending_.front());
    pending_.pop_front();
    return;
  }
  if (Poppup* shown = showing_.get(); shown && !shown->isShown()) {
    if (stoppedBefore_) engine().clock().SetTimeScale(0.f);
    showing_.reset();
  }
  if (pending_.empty()) return;
  Poppup* box = FreeMessageBox();
  if (!box) return;
  stoppedBefore_ = engine().clock().timeScale() == 0.f;
  box->Show(pending_.front().title + "\n\n" + pending_.front().line);
  showing_ = box;
  pending_.pop_front();
}

Poppup* AchievementController::FreeMessageBox() const {
  Poppup* box = nullptr;
  if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, engine()))
    if (PoppupController* holder = menu->poppupController.get()) box = holder->poppup.get();
  if (GameController* match = Tarn::Utils::LiveInstance(GameController::insctance, engine());
      match && !box) {
    // Without a banner, at least never over a cast or a fight.
    if (match->isCast || match->isFishPeck) return nullptr;
    if (PoppupController* holder = match->poppupController.get()) box = holder->poppup.get();
  }
  if (!box || box->isShown()) return nullptr;
  return box;
}

std::optional<nlohmann::json> AchievementController::DescribeState() const {
  nlohmann::json state{{"tracking", tracking_}, {"waitingNotices", pending_.size()}};
  if (const auto* banner = noticeBanner.get(); banner && banner->activeSelf()) {
    const auto* title = noticeTitle.get();
    state["banner"] = title ? title->text() : std::string();
  }
  return state;
}
