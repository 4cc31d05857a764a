#pragma once
// What the wheel tells the panel it turns in, once it has come to rest on the drawn sector. The
// panel implements it and drives the wheel; the wheel never includes the panel.

#include "engine/scene/Component.h"

namespace Tarn::Plugins::RewardSpin {

class SpinOutcomeView : public engine::Component {
 public:
  // The spin is over: the result shown, the panel ready for the next video.
  virtual void SpinCompleted() = 0;
  // Pays the prize and refreshes the money shown.
  virtual void AddMoney(int count) = 0;
};

}  // namespace Tarn::Plugins::RewardSpin
