#pragma once
// A debug label that shows one value of the daily reward's state, refreshed whenever the scene
// runs its job (see RunOnState).

#include <chrono>

#include "engine/scene/Ref.h"
#include "game/foundation/RunOnState.h"

namespace engine::ui {
class Text;
}

namespace Tarn::Plugins::DailyReward {

enum class InfoType {
  Money = 0,
  TimeToReward = 1,
  TimeToCountdown = 2,
  Now = 3,
  lastDailyReward = 4,
  nextDailyReward = 5,
  nextCountdownStart = 6,
  rewardDaysCount = 7,
};

class DailyRewardText : public Tarn::Utils::RunOnState {
 public:
  void RunMethod() override;
  // The text for the current state; the span shown last is kept in `time`.
  std::string Describe();

  engine::Ref<engine::ui::Text> _text;  // this object's text when unset
  std::chrono::seconds time{0};
  InfoType currentType = InfoType::Money;
};

}  // namespace Tarn::Plugins::DailyReward
