/*
 * Draws the daily reward panel from the figures the rules object gives and passes the player's
 * clicks back to it. A claim opens the panel when CheckDailyReward agrees, and the close button
 * calls ApplyReward before hiding it. Drawing runs through UpdateUI, which lights the stars and
 * writes the amount. The rules are looked up again on use, so a handler that finds none skips its
 * call to them.
 */
#include "game/rewards/DailyRewardUIHandler.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LiveInstance.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardRules.h"

namespace Tarn::Plugins::DailyReward {

DailyRewardUIHandler* DailyRewardUIHandler::instance() {
  return Tarn::Utils::LiveOrFound(instance_);
}

void DailyRewardUIHandler::Awake() { Tarn::Utils::RegisterIfFree(instance_, *this); }

void DailyRewardUIHandler::Start() {
  if (const DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules))
    countDay = script->streakDay();
  UpdateUI(countDay);
}

void DailyRewardUIHandler::OnDestroy() {
  // Clears the slot when it holds this very panel, so destroying a duplicate leaves the registered
  // one in place.
  if (instance_.get() == this) instance_.reset();
}

void DailyRewardUIHandler::OnClaimClick() {
  DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules);
  if (script && script->CheckDailyReward()) {
    SetActive(true);
    UpdateUI(script->streakDay());
  }
}

void DailyRewardUIHandler::OnCloseClick() {
  if (DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules)) script->ApplyReward();
  engine::SetActive(panel, false);
}

void DailyRewardUIHandler::SetActive(bool active) {
  auto* p = panel.get();
  // Leaving here also skips the sound, so nothing plays when there is no panel to open.
  if (!p) return;
  p->SetActive(active);
  if (active)
    if (auto* sound = audioSource.get()) sound->Play();
}

bool DailyRewardUIHandler::isShown() const {
  const auto* p = panel.get();
  return p && p->activeInHierarchy();
}

void DailyRewardUIHandler::UpdateUI(int day) {
  SetStars(day);
  if (SubTitle) SetReward(day);
}

void DailyRewardUIHandler::SetStars(int count) {
  // With seven stars, countDayMax 7 and count 3, images 0 to 2 light up and 3 to 6 go dark, while
  // their slots stay visible because no index exceeds 7.
  for (int i = 0; i < static_cast<int>(stars.size()); ++i) {
    engine::ui::Image* star = stars[static_cast<std::size_t>(i)].get();
    // An empty entry is skipped but keeps its index, so the stars after it still stand for their
    // own days.
    if (!star) continue;
    engine::Transform* parent = star->transform().parent();
    if (i < count) {
      star->SetEnabled(true);
      if (i < countDayMax && parent) parent->gameObject().SetActive(true);
    } else {
      star->SetEnabled(false);
      if (i > countDayMax && parent) parent->gameObject().SetActive(false);
    }
  }
}

void DailyRewardUIHandler::SetReward(int day) {
  const DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules);
  const int amount = script ? script->GetRewardCount(day) : 0;
  if (auto* t = SubTitle.get()) t->SetText(engine::Format(subTitleValue, amount));
  if (auto* t = DailyCount.get()) t->SetText(std::to_string(amount));
}

void DailyRewardUIHandler::OnClearPrefs() {
  if (!engine().isDevelopmentBuild()) return;
  engine().prefs().DeleteAll();
}

void DailyRewardUIHandler::OnResetClick() {
  if (!engine().isDevelopmentBuild()) return;
  if (DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules)) script->OfferTodayAgain();
  UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddDayClick() {
  if (!engine().isDevelopmentBuild()) return;
  if (DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules))
    script->MoveDay(std::chrono::days{1});
  UpdateUI(countDay);
}

void DailyRewardUIHandler::OnAddHourClick() {
  if (!engine().isDevelopmentBuild()) return;
  if (DailyRewardRules* script = Tarn::Utils::WiredOrFound(rules))
    script->MoveDay(std::chrono::hours{1});
  UpdateUI(countDay);
}

std::optional<nlohmann::json> DailyRewardUIHandler::DescribeState() const {
  // Counted from the images rather than taken from countDay, so the report shows what was really
  // drawn.
  int lit = 0;
  for (const auto& s : stars)
    if (s && s->enabled()) ++lit;
  return nlohmann::json{{"shown", isShown()}, {"countDay", countDay}, {"stars", lit}};
}

}  // namespace Tarn::Plugins::DailyReward
