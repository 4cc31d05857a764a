/*
 * Unlocks the spin buttons once a rewarded video is available and credits winnings to the profile.
 * Start publishes this script and its panel, lets the panel connect its buttons, then launches
 * CheckAds, the polling routine that StartCheckAds can restart later.
 */
#include "game/rewards/RewardSpinScript.h"

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LiveInstance.h"
#include "engine/ui/Button.h"
#include "game/ads/TarnAds_Show.h"
#include "game/profile/PlayerData.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/rewards/SpinWheelSetup.h"

namespace Tarn::Plugins::RewardSpin {

RewardSpinScript* RewardSpinScript::instance() { return Tarn::Utils::LiveOrFound(instance_); }

void RewardSpinScript::Awake() { Tarn::Utils::RegisterIfFree(instance_, *this); }

void RewardSpinScript::Start() {
  Tarn::Utils::TakeOverInstance(instance_, *this);
  if (RewardSpinUIHandler* panel = rewardSpinUIHandler.get()) {
    RewardSpinUIHandler::SetInstance(panel);
    panel->Init();
  }
  StartCheckAds();
}

void RewardSpinScript::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

bool RewardSpinScript::AdsAvailable() { return TarnAds_Show::IncentivizedAvailable(); }

int RewardSpinScript::rewardCount() const {
  return spinWheelSetup ? spinWheelSetup->GetReward(itemNumber) : 0;
}

void RewardSpinScript::StartCheckAds() {
  // Stops the earlier routine first, so that two of them do not poll side by side.
  if (checkAds_) StopCoroutine(checkAds_);
  checkAds_ = StartCoroutine(CheckAds());
}

engine::Routine RewardSpinScript::CheckAds() {
  for (;;) {
    // Sampled before the wait, so the buttons unlock one delay after the video is seen: with
    // delayCheck 1, a video found on the third check unlocks them about 3 seconds after the start.
    const bool available = AdsAvailable();
    co_await engine::WaitForSeconds{delayCheck};
    if (available) break;
  }
  if (RewardSpinUIHandler* panel = RewardSpinUIHandler::Instance()) {
    if (auto* b = panel->spinWheelBtn.get()) b->interactable = true;
    if (auto* b = panel->spinBtn.get()) b->interactable = true;
  } else {
    engine().log().Error("Не указан контроллер интерфейсом для колеса фортуны!");
  }
  co_await engine::NextFrame{};
  // Emptied at the end so that StartCheckAds does not try to stop a finished routine.
  checkAds_ = {};
}

void RewardSpinScript::AddMoney(int count) {
  if (PlayerData* profile = PlayerData::instance.get()) {
    profile->AddGold(count);
    profile->SaveData();
  } else {
    engine().log().Error("RewardSpinScript: no profile to pay " + std::to_string(count) + " into");
  }
  engine().log().Info("Добавлено " + std::to_string(count) + " монет");
}

}  // namespace Tarn::Plugins::RewardSpin
