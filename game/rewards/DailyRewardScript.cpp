#include "game/rewards/DailyRewardScript.h"

#include <algorithm>
#include <climits>

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LiveInstance.h"
#include "engine/platform/WallClock.h"
#include "game/foundation/LocalizationService.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/rewards/Tarn_Notifications.h"

namespace Tarn::Plugins::DailyReward {

using Tarn::Utils::PrefsEx;
using DateTime = DailyRewardScript::DateTime;

namespace {

engine::Engine& Current() { return engine::Engine::Current(); }

DateTime Today() {
  return DateTime{engine::WallClock::Of(Current()).LocalToday().time_since_epoch()};
}

}  // namespace

DailyRewardScript* DailyRewardScript::instance() { return Tarn::Utils::LiveOrFound(instance_); }

// ---------------------------------------------------------------------------------------------
// Stored state.

DateTime DailyRewardScript::lastDailyReward() {
  return PrefsEx::GetDateTime(kLastDailyRewardKey, Today());
}
void DailyRewardScript::SetLastDailyReward(DateTime value) {
  PrefsEx::SetDateTime(kLastDailyRewardKey, value);
}
DateTime DailyRewardScript::nextCountdownStart() {
  return PrefsEx::GetDateTime(kCountdownStartKey, LocalNow());
}

int DailyRewardScript::rewardDaysCount() {
  const int stored = PrefsEx::GetInt(kRewardDaysKey, 1);
  // Past day 7 the week starts again; a damaged count below 1 does the same.
  return stored > kStreakDays || stored < 1 ? 1 : stored;
}

void DailyRewardScript::SetRewardDaysCount(int value) { PrefsEx::SetInt(kRewardDaysKey, value); }
bool DailyRewardScript::isDailyRewardClaimed() { return PrefsEx::GetBool(kClaimedKey, false); }
void DailyRewardScript::SetDailyRewardClaimed(bool value) { PrefsEx::SetBool(kClaimedKey, value); }
int DailyRewardScript::money() const { return PrefsEx::GetInt(kMoneyKey, 0); }

DateTime DailyRewardScript::LocalNow() {
  return DateTime{engine::WallClock::Of(Current()).LocalNow().time_since_epoch()};
}

// ---------------------------------------------------------------------------------------------
// Rules.

bool DailyRewardScript::CheckDailyReward() {
  rewardDaysCount();
  auto& prefs = engine().prefs();
  // A stored date that no longer reads as a date tells nothing of the streak: it starts again.
  const bool damaged = prefs.HasKey(kLastDailyRewardKey) &&
                       !PrefsEx::ParseDateTime(prefs.GetString(kLastDailyRewardKey, ""));
  const DateTime last = lastDailyReward();
  if (damaged) SetRewardDaysCount(1);
  const double d = std::chrono::duration<double>(now - last).count() / 86400.0;
  const bool claimed = isDailyRewardClaimed();

  if (d < 0) {
    // The clock is before the stored day: moved back, or the date was stored by a clock that
    // ran ahead. Nothing is due until that day has passed, whatever the flag says, and nothing
    // is rewritten: the stored day is the only memory of what was paid.
    engine().log().Warning("Daily reward: the clock is before the last reward day; nothing is due");
    isDailyRewardAvaliable = false;
  } else if (d == 1 && claimed) {
    // The streak goes on. The stored day becomes today, still to collect, so that the flag
    // always speaks of the stored day: yesterday's collection cannot be counted again later.
    SetLastDailyReward(now);
    SetDailyRewardClaimed(false);
    isDailyRewardAvaliable = true;
  } else if (d > 0) {
    // A day missed, or yesterday's reward left uncollected.
    SetRewardDaysCount(1);
    SetLastDailyReward(now);
    SetDailyRewardClaimed(false);
    isDailyRewardAvaliable = true;
  } else if (!claimed) {
    // Today's reward is due. One that an earlier start of today offered and that was left
    // uncollected starts the streak again; an offer of this start stands as it was made.
    if (!offeredHere_) SetRewardDaysCount(1);
    isDailyRewardAvaliable = true;
  } else {
    isDailyRewardAvaliable = false;
  }
  offeredHere_ = offeredHere_ || isDailyRewardAvaliable;
  return isDailyRewardAvaliable;
}

void DailyRewardScript::CheckAndShow() {
  if (!CheckDailyReward()) return;
  if (DailyRewardUIHandler* panel = DailyRewardUIHandler::instance()) {
    panel->SetActive(true);
    panel->UpdateUI(rewardDaysCount());
  }
  engine().log().Info("notif");
  if (Tarn_Notifications* notifications = Tarn_Notifications::instance()) {
    const auto& texts = Tarn::Localization::LocalizationService::Instance();
    notifications->SendNotification(texts.GetTextByKey("notificationTitle"),
                                    texts.GetTextByKey("notificationMessage"), 86400);
  }
}

void DailyRewardScript::ApplyReward() {
  const int day = rewardDaysCount();
  if (!CheckDailyReward()) return;
  AddMoney(GetRewardCount(day));
  SetLastDailyReward(now);
  SetRewardDaysCount(day + 1);
  SetDailyRewardClaimed(true);
}

int DailyRewardScript::GetRewardCount(int day) const {
  if (dailyRewardWeek.empty()) {
    engine().log().Error("每日奖励数组长度为0！请在Inspector中添加至少1个元素。");
    return 0;
  }
  const long long last = static_cast<long long>(dailyRewardWeek.size()) - 1;
  return dailyRewardWeek[static_cast<std::size_t>(
      std::clamp<long long>(static_cast<long long>(day) - 1, 0, last))];
}

void DailyRewardScript::AddMoney(int count) {
  const long long sum = static_cast<long long>(money()) + count;
  PrefsEx::SetInt(kMoneyKey, static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
  engine().log().Info("Добавлено " + std::to_string(count) + " монет");
}

void DailyRewardScript::OfferTodayAgain() {
  SetLastDailyReward(now);
  SetDailyRewardClaimed(false);
}

bool DailyRewardScript::IsRewardAvailable() { return GetTimeToReward().count() <= 0; }

DailyRewardScript::TimeSpan DailyRewardScript::GetTimeToReward() {
  return nextDailyReward() - LocalNow();
}

DailyRewardScript::TimeSpan DailyRewardScript::GetTimeToCountdown() {
  return nextCountdownStart() - LocalNow();
}

bool DailyRewardScript::IsCountingDown() {
  return GetTimeToReward().count() > 0 && GetTimeToCountdown().count() <= 0;
}

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void DailyRewardScript::Awake() {
  Tarn::Utils::TakeOverInstance(instance_, *this);
  now = Today();
  if (DailyRewardUIHandler* panel = dailyRewardUIHandler.get())
    DailyRewardUIHandler::SetInstance(panel);
}

void DailyRewardScript::Start() {
  if (showAtStart) Invoke("CheckAndShow", showDelay, [this] { CheckAndShow(); });
  if (engine().isDevelopmentBuild() && showDebugPanel)
    if (DailyRewardUIHandler* panel = DailyRewardUIHandler::instance())
      if (auto* debug = panel->debugPanel.get()) debug->SetActive(true);
}

void DailyRewardScript::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

}  // namespace Tarn::Plugins::DailyReward
