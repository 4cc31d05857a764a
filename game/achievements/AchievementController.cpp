#include "game/achievements/AchievementController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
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
    engine().log().Warning("AchievementController: no profile with achievements; nothing is tracked");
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
  pending_.push_back(name + "\n\n" + Localized("getAchiv"));
}

void AchievementController::Update() {
  if (Poppup* shown = showing_.get(); shown && !shown->isShown()) {
    if (stoppedBefore_) engine().clock().SetTimeScale(0.f);
    showing_.reset();
  }
  if (pending_.empty()) return;
  Poppup* box = FreeMessageBox();
  if (!box) return;
  stoppedBefore_ = engine().clock().timeScale() == 0.f;
  box->Show(pending_.front());
  showing_ = box;
  pending_.pop_front();
}

Poppup* AchievementController::FreeMessageBox() const {
  Poppup* box = nullptr;
  if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, engine()))
    if (PoppupController* holder = menu->poppupController.get()) box = holder->poppup.get();
  if (GameController* match = Tarn::Utils::LiveInstance(GameController::insctance, engine()); match && !box) {
    if (match->isCast || match->isFishPeck) return nullptr;
    if (PoppupController* holder = match->poppupController.get()) box = holder->poppup.get();
  }
  if (!box || box->isShown()) return nullptr;
  return box;
}

std::optional<nlohmann::json> AchievementController::DescribeState() const {
  return nlohmann::json{{"tracking", tracking_}, {"waitingNotices", pending_.size()}};
}
