#pragma once
// What the wheel and its panel ask of the spin script that keeps the prizes: the sectors, the
// sector of the last spin, the availability check and the payment. The script drives the panel
// and the panel the wheel; they answer through this face, so that neither includes the script.

#include "engine/scene/Component.h"

namespace Tarn::Plugins::RewardSpin {

class SpinWheelSetup;

class SpinPrizes : public engine::Component {
 public:
  // The sectors and their prizes; null when none were given.
  virtual SpinWheelSetup* prizeSetup() const = 0;
  virtual int prizeSector() const = 0;
  virtual void SetPrizeSector(int sector) = 0;
  // The prize of the last spin's sector.
  virtual int rewardCount() const = 0;
  virtual void StartCheckAds() = 0;
  virtual void AddMoney(int count) = 0;
};

}  // namespace Tarn::Plugins::RewardSpin
