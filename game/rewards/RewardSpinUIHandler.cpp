/*
 * Carries one spin from the button press to the result: the press shows a rewarded video, the
 * video's end starts the wheel, and the wheel reports back through SpinCompleted and AddMoney.
 * Init has to run first, since it connects both buttons. The two video subscriptions last for one
 * attempt and are dropped when the spin completes or the player closes. The spin button is locked
 * on a press and released by the script's availability check.
 */
#include "game/rewards/RewardSpinUIHandler.h"

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Show.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"
#include "game/rewards/SpinPrizes.h"
#include "game/rewards/SpinWheel.h"
#include "game/rewards/SpinWheelSetup.h"

namespace Tarn::Plugins::RewardSpin {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& object) {
  const auto* o = object.get();
  return o && o->activeInHierarchy();
}

}  // namespace

RewardSpinUIHandler* RewardSpinUIHandler::Instance() { return Tarn::Utils::LiveOrFound(instance_); }

void RewardSpinUIHandler::OnEnable() { ShowMoney(); }

void RewardSpinUIHandler::OnDestroy() {
  if (instance_.get() == this) instance_.reset();
}

void RewardSpinUIHandler::ShowMoney() {
  if (auto* t = moneyText.get())
    if (PlayerData* profile = PlayerData::instance.get())
      t->SetText(std::to_string(profile->gold()));
}

void RewardSpinUIHandler::Init() {
  ShowMoney();
  const bool available = TarnAds_Show::IncentivizedAvailable();
  if (auto* b = spinWheelBtn.get()) {
    wheelClicked_ = b->onClick.ConnectScoped(this, &RewardSpinUIHandler::InitSpin);
    b->interactable = available;
  }
  if (auto* b = spinBtn.get()) {
    spinClicked_ = b->onClick.ConnectScoped(this, &RewardSpinUIHandler::OnClickSpin);
    b->interactable = available;
  }
}

// Serves both the menu button and a video cut short. In the second case the spin button is still
// locked from the press, and restarting the availability check is what frees it again.
void RewardSpinUIHandler::InitSpin() {
  engine::SetActive(panel, true);
  if (SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes)) {
    script->StartCheckAds();
    script->SetPrizeSector(0);
  }
}

void RewardSpinUIHandler::OnClickSpin() {
  // A press during a turn must stop here: SpinCompleted drops the video subscriptions, so a video
  // begun now could lose its answer when the wheel comes to rest.
  if (const SpinWheel* wheel = SpinWheel::instance(); wheel && wheel->spinning) return;
  if (auto* b = spinBtn.get()) b->interactable = false;
  // Once each: a second press before the video ends must not spin twice for one video.
  videoWatched_ = TarnAds_Show::IncentivizedComplited.In(engine()).ConnectScoped(
      this, &RewardSpinUIHandler::ActivateSpin);
  videoCut_ = TarnAds_Show::IncentivizedIncomplited.In(engine()).ConnectScoped(
      this, &RewardSpinUIHandler::InitSpin);
  // Both answers are connected before the video is requested, so one that arrives during the call
  // is not missed.
  if (TarnAds_Show* ads = TarnAds_Show::Instance.get()) {
    ads->ShowIncentivized();
  } else {
    engine().log().Error("RewardSpinUIHandler: no ad wrapper; the video cannot be shown");
  }
}

void RewardSpinUIHandler::ActivateSpin() {
  if (auto* b = closeButton.get()) b->interactable = false;
  if (SpinWheel* wheel = SpinWheel::instance()) wheel->StartSpin();
}

void RewardSpinUIHandler::SpinCompleted() {
  if (auto* b = closeButton.get()) b->interactable = true;
  if (SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes)) {
    script->StartCheckAds();
    // Relies on the wheel having stored the drawn sector in the script beforehand. This step just
    // shows the result; the payment comes through AddMoney.
    SetReward(script->prizeSector(), script->rewardCount());
  }
  // Without this, the end of a later video could turn the wheel although nobody pressed the spin
  // button.
  Unsubscribe();
}

void RewardSpinUIHandler::SetReward(int idItem, int count) {
  if (count == 0) {
    engine::SetActive(popupWin, false);
    engine::SetActive(popupLose, true);
    return;
  }
  const SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes);
  const SpinWheelSetup* setup = script ? script->prizeSetup() : nullptr;
  const int sectors = setup ? static_cast<int>(setup->rewardsList.size()) : 0;
  // With 8 sectors, idItem 3 takes formatTitle[1], while 0 or 8 takes formatTitle[0]. Without a
  // setup the sector count is 0, so the first format is used.
  const std::string& format = idItem >= 1 && idItem < sectors ? formatTitle[1] : formatTitle[0];
  if (auto* t = textTitle.get()) t->SetText(engine::Format(format, count));
  if (auto* t = textCount.get()) t->SetText(std::to_string(count));
  engine::SetActive(popupWin, true);
  engine::SetActive(popupLose, false);
  if (auto* sound = soundCoins.get()) sound->Play();
}

void RewardSpinUIHandler::AddMoney(int count) {
  if (SpinPrizes* script = Tarn::Utils::WiredOrFound(prizes)) script->AddMoney(count);
  // Read back after the payment; done earlier, the panel would still show the old balance.
  ShowMoney();
  if (MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, engine()))
    menu->UpdateMoneyText();
}

void RewardSpinUIHandler::OnCloseClick() {
  SetActive(false);
  Unsubscribe();
}

void RewardSpinUIHandler::SetActive(bool active) {
  if (active) {
    engine::SetActive(panel, true);
    return;
  }
  // Closing goes in two steps: while a result pop-up is visible the first close hides just the
  // pop-ups, and the next one hides the panel.
  if (Shown(popupWin) || Shown(popupLose)) {
    engine::SetActive(popupWin, false);
    engine::SetActive(popupLose, false);
  } else {
    engine::SetActive(panel, false);
  }
}

void RewardSpinUIHandler::Unsubscribe() {
  videoWatched_.Disconnect();
  videoCut_.Disconnect();
}

std::optional<nlohmann::json> RewardSpinUIHandler::DescribeState() const {
  // A missing button is reported as not interactable.
  const auto* spin = spinBtn.get();
  const auto* close = closeButton.get();
  return nlohmann::json{{"shown", Shown(panel)},
                        {"win", Shown(popupWin)},
                        {"lose", Shown(popupLose)},
                        {"spinInteractable", spin && spin->interactable},
                        {"closeInteractable", close && close->interactable}};
}

}  // namespace Tarn::Plugins::RewardSpin
