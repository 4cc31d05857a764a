/*
 * Turns one piece of the daily reward's state, picked by currentType, into a line of text for a
 * Text component. RunMethod finds the component, has Describe build the line from
 * DailyRewardScript and writes it; nothing here repeats by itself, so the label is as fresh as the
 * last call.
 */
#include "game/rewards/DailyRewardText.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardScript.h"

namespace Tarn::Plugins::DailyReward {

namespace {

// Hours, minutes and seconds of a span; whole days are dropped, as the label has no room.
std::string Clock(std::string_view pattern, std::chrono::seconds span) {
  const long long total = span.count();
  // A span of 90061 seconds leaves 3661 after the whole day is dropped, which prints as 01:01:01.
  const long long within = total % 86400;
  return engine::Format(pattern, within / 3600, within / 60 % 60, within % 60);
}

}  // namespace

std::string DailyRewardText::Describe() {
  using S = DailyRewardScript;
  auto date = [](S::DateTime t) { return engine::WallClock::GeneralText(t); };
  switch (currentType) {
    case InfoType::Money: {
      const S* script = S::instance();
      return "Money " + std::to_string(script ? script->money() : 0);
    }
    case InfoType::TimeToReward:
      time = S::GetTimeToReward();
      return Clock("TimeToReward: {0:00}:{1:00}:{2:00}", time);
    case InfoType::TimeToCountdown:
      time = S::GetTimeToCountdown();
      return Clock("TimeToCountdown: {0:00}:{1:00}:{2:00}", time);
    case InfoType::Now: {
      const S* script = S::instance();
      // This is the day the script holds, not the running clock; without a script the date stays
      // blank.
      return "Now: " + (script ? date(script->now) : std::string());
    }
    case InfoType::lastDailyReward: return "lastDailyReward: " + date(S::lastDailyReward());
    case InfoType::nextDailyReward: return "nextDailyReward: " + date(S::nextDailyReward());
    case InfoType::nextCountdownStart:
      return "nextCountdownStart: " + date(S::nextCountdownStart());
    case InfoType::rewardDaysCount:
      // After day 7 is collected the store holds 8, which rewardDaysCount reads as 1.
      return engine::Format("rewardDaysCount: {0}", S::rewardDaysCount());
  }
  return "";
}

void DailyRewardText::RunMethod() {
  if (!_text) _text = GetComponent<engine::ui::Text>();
  // Built even when no Text is found, so the time member is still refreshed for the two countdown
  // types.
  const std::string text = Describe();
  if (auto* t = _text.get()) t->SetText(text);
}

}  // namespace Tarn::Plugins::DailyReward
