/*
 * Counts startTime down in a routine, one second per step, rewriting the label before each wait
 * and raising TimeEnd once none is left.
 */
#include "game/match/tournament/Timer.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Text.h"

void Timer::StartTimer() {
  // A second routine would take off two seconds per second.
  if (isRunning()) return;
  tick_ = StartCoroutine(TimerTick());
}

void Timer::DeactivateTimer() {
  if (engine::ui::Text* text = timerText.get()) text->gameObject()->SetActive(false);
}

void Timer::SetTimeText() {
  mI = startTime / 60;
  m = engine::NumberText(mI);
  s = engine::NumberText(startTime % 60);
  // Pads the seconds: 125 gives 2 and "5", shown as 2:05.
  if (s.size() <= 1) s = "0" + s;
  if (engine::ui::Text* text = timerText.get()) text->SetText(m + ":" + s);
}

engine::Routine Timer::TimerTick() {
  // At zero or below on entry, TimeEnd is raised without a wait or a label change.
  while (startTime > 0) {
    SetTimeText();
    co_await engine::WaitForSeconds{1.f};
    startTime -= 1;
  }
  TimeEnd.Raise();
}

bool Timer::isRunning() const { return tick_ && engine().routines().IsRunning(tick_); }

std::optional<nlohmann::json> Timer::DescribeState() const {
  const engine::ui::Text* text = timerText.get();
  return nlohmann::json{{"timeLeft", startTime},
                        {"text", text ? text->text() : std::string()},
                        {"running", isRunning()}};
}
