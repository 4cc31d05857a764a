#pragma once
// The tournament clock: counts whole seconds down on game time and raises TimeEnd at 0.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

class Timer : public engine::Component {
 public:
  // Starting a clock that is already counting does nothing: two countdowns would run the
  // match at double speed and end it twice.
  void StartTimer();
  void DeactivateTimer();
  void SetTimeText();
  engine::Routine TimerTick();

  bool isRunning() const;

  // timeLeft, text and running, for the script driver.
  std::optional<nlohmann::json> DescribeState() const override;

  int startTime = 180;  // seconds left
  engine::Ref<engine::ui::Text> timerText;
  engine::Event<> TimeEnd;
  std::string m;
  std::string s;
  int mI = 0;

 private:
  engine::RoutineHandle tick_;
};
