#pragma once
// What the daily reward's panel asks of the rules it shows. The script is the panel's parent
// and drives it; the panel answers a button through this face, so that it never includes the
// script.

#include <chrono>

#include "engine/scene/Component.h"

namespace Tarn::Plugins::DailyReward {

class DailyRewardRules : public engine::Component {
 public:
  // The streak day paid next, 1 ... 7.
  virtual int streakDay() const = 0;
  virtual bool CheckDailyReward() = 0;
  virtual void ApplyReward() = 0;
  virtual int GetRewardCount(int day) const = 0;

  // The development builds' buttons: today's reward due again, and the rules' day moved on.
  virtual void OfferTodayAgain() = 0;
  virtual void MoveDay(std::chrono::seconds by) = 0;
};

}  // namespace Tarn::Plugins::DailyReward
