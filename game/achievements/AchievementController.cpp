#include "game/achievements/AchievementController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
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
    if (a)
      completed_.push_back(a->Completed.ConnectScoped(
          this, &AchievementController::AchievementController_Completed));
  tracking_ = true;
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] { ShowBannerTexts(); });
}

std::string AchievementController::Notice::Title() const {
  return titleKey.empty() ? title : Localized(titleKey);
}

std::string AchievementController::Notice::Line() const { return Localized(lineKey); }

void AchievementController::OnDisable() {
  if (!tracking_ || !achievementsData) return;
  tracking_ = false;
  achievementsData->UnlistenAchievementChanges(engine());
  completed_.clear();
}

void AchievementController::AchievementController_Completed(Achievement& achievement) {
  // The notice names the achievement as the list does: by its title in the player's language.
  Notice notice;
  notice.titleKey = achievement.localizationKeyName;
  engine().log().Info("Achievement notice: " + notice.Title());
  pending_.push_back(std::move(notice));
}

void AchievementController::ShowAchievement(const std::string&, const std::string& name) {
  engine().log().Info("Achievement notice: " + name);
  Notice notice;
  notice.title = name;
  pending_.push_back(std::move(notice));
}

void AchievementController::ShowOnBanner(const Notice& notice) {
  onBanner_ = notice;
  ShowBannerTexts();
  auto& rect = engine::ui::RectTransform::Of(*noticeBanner);
  if (const engine::Transform* parent = noticeBanner->transform().parent()) {
    const glm::vec2 screen = engine::ui::RectTransform::Of(parent->gameObject()).size();
    rect.SetAnchoredPosition(
        {rect.anchoredPosition().x, -(screen.y > screen.x ? bannerTopUpright : bannerTop)});
  }
  noticeBanner->SetActive(true);
  bannerUntil_ = engine().clock().unscaledTime() + noticeSeconds;
}

void AchievementController::ShowBannerTexts() {
  const engine::GameObject* banner = noticeBanner.get();
  if (!banner) return;
  if (auto* t = noticeTitle.get()) t->SetText(onBanner_.Title());
  if (auto* t = noticeText.get()) t->SetText(onBanner_.Line());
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
  box->Show(pending_.front().Title() + "\n\n" + pending_.front().Line());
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
