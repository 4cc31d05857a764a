#pragma once
// The daily reward's rules and stored state. Once per calendar day the player may collect an
// amount; consecutive days form a streak of up to seven with a growing amount, and a missed
// day, or a reward left uncollected, starts the streak again at day 1.
//
// All state is in the preference store, read and written through PrefsEx (getters store the
// default of a missing key, setters save at once). Calendar time comes from the engine's wall
// clock only, and `now` is the day the menu was entered: a game left open past midnight keeps
// the old day until the scene is loaded again.
//
// A clock moved back never pays: nothing is due before the stored day has passed, and the
// stored day always names the day whose reward the flag speaks of (a continuing streak moves it
// to today), so turning the device's date back and forth cannot collect twice in one day.

#include <chrono>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/profile/PrefsEx.h"
#include "game/rewards/DailyRewardRules.h"

namespace Tarn::Plugins::DailyReward {

class DailyRewardUIHandler;

class DailyRewardScript : public DailyRewardRules {
 public:
  using DateTime = Tarn::Utils::DateTime;
  using TimeSpan = std::chrono::seconds;

  static constexpr const char* kLastDailyRewardKey = "CheckDailyReward";
  static constexpr const char* kRewardDaysKey = "CheckDailyRewardDays";
  static constexpr const char* kClaimedKey = "IsDailyRewardClaimed";
  static constexpr const char* kCountdownStartKey = "nextCountdownStart";
  static constexpr const char* kMoneyKey = "money";
  static constexpr int kStreakDays = 7;

  // The scene's script, found by search when none has registered.
  static DailyRewardScript* instance();

  // The stored state (each read stores the default of a missing key).
  static DateTime lastDailyReward();
  static void SetLastDailyReward(DateTime value);
  static DateTime nextDailyReward() { return lastDailyReward() + std::chrono::days{1}; }
  static DateTime nextCountdownStart();
  // The streak day paid next, 1 ... 7; anything outside that reads as 1.
  static int rewardDaysCount();
  static void SetRewardDaysCount(int value);
  static bool isDailyRewardClaimed();
  static void SetDailyRewardClaimed(bool value);
  int money() const;

  // Decides and records whether a reward is due today.
  bool CheckDailyReward() override;
  // Opens the panel when a reward is due, and schedules tomorrow's reminder.
  void CheckAndShow();
  // Pays the due reward; nothing when none is due.
  void ApplyReward() override;
  int GetRewardCount(int day) const override;
  void AddMoney(int count);

  // What the panel reads and its development buttons change.
  int streakDay() const override { return rewardDaysCount(); }
  void OfferTodayAgain() override;
  void MoveDay(std::chrono::seconds by) override { now += by; }

  static bool IsRewardAvailable();
  static TimeSpan GetTimeToReward();
  static TimeSpan GetTimeToCountdown();
  static bool IsCountingDown();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool showAtStart = true;      // open the panel by itself after start
  bool showDebugPanel = false;  // development builds: show the debug buttons at start
  engine::Ref<DailyRewardUIHandler> dailyRewardUIHandler;
  inline static bool isDailyRewardAvaliable = false;                    // the last check's answer
  std::vector<int> dailyRewardWeek{100, 200, 300, 400, 500, 600, 700};  // index = day - 1
  DateTime now{};         // today's midnight, taken when the script wakes
  float showDelay = 1.f;  // game seconds from start to the check

 private:
  static DateTime LocalNow();

  bool offeredHere_ = false;  // a check of this scene start found the reward due
  inline static engine::Ref<DailyRewardScript> instance_;
};

}  // namespace Tarn::Plugins::DailyReward
