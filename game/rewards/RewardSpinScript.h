#pragma once
// The spin wheel's glue: it keeps the wheel's buttons in step with rewarded-video availability
// and pays the prizes into the profile.

#include <memory>

#include "engine/core/Routine.h"
#include "engine/scene/Ref.h"
#include "game/rewards/SpinPrizes.h"

namespace Tarn::Plugins::RewardSpin {

class RewardSpinUIHandler;

class RewardSpinScript : public SpinPrizes {
 public:
  // The registered script, found by search when none has registered.
  static RewardSpinScript* instance();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static bool AdsAvailable();
  // The prize of the last spin's sector.
  int rewardCount() const override;

  // (Re)starts the availability routine.
  void StartCheckAds() override;
  engine::Routine CheckAds();
  // Pays into the profile (counted as earned money) and saves it.
  void AddMoney(int count) override;
  void ApplyReward() {}

  SpinWheelSetup* prizeSetup() const override { return spinWheelSetup.get(); }
  int prizeSector() const override { return itemNumber; }
  void SetPrizeSector(int sector) override { itemNumber = sector; }

  engine::Ref<RewardSpinUIHandler> rewardSpinUIHandler;
  std::shared_ptr<SpinWheelSetup> spinWheelSetup;
  float delayCheck = 1.f;  // game seconds between availability checks
  int itemNumber = 0;      // the last spin's sector

 private:
  engine::RoutineHandle checkAds_;
  inline static engine::Ref<RewardSpinScript> instance_;
};

}  // namespace Tarn::Plugins::RewardSpin
