/*
 * Plays the daily reward through successive days of a fake clock, then checks the label that shows
 * the time left and the panel that shows the streak and pays when it is closed. The cases built on
 * Days keep one engine and one set of stored preferences while the script is destroyed and made
 * anew at each start, so the streak has to carry over through the stored values. Checking comes
 * before collecting: a start decides what is due, and a collection pays it and moves the count on.
 * The last case puts FakeRules in the script's place to see the panel alone.
 */
#include "game/rewards/DailyRewardScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/rewards/DailyRewardRules.h"
#include "game/rewards/DailyRewardText.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/rewards/Tarn_Notifications.h"
#include "game/profile/PrefsEx.h"

using namespace Tarn::Plugins::DailyReward;
using std::chrono::days;
using std::chrono::hours;

namespace {

engine::Engine::Options DataOptions() {
  engine::Engine::Options o;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

// The text must parse, since the result is used without a check. Its count since the epoch is
// carried over unchanged, so "2027-01-01 09:00:00" is nine o'clock on the fake clock with no zone
// shift.
engine::WallClock::TimePoint At(const char* local) {
  const auto parsed = Tarn::Utils::PrefsEx::ParseDateTime(local);
  return engine::WallClock::TimePoint{parsed->time_since_epoch()};
}

// The menu entered on successive days: every Enter() is a fresh scene start, with the script's
// day taken from the wall clock (UTC+0 here) as the game takes it, and the check that opens the
// panel made as the scene makes it; Collect() is the panel's close.
struct Days {
  // The log sink and the clock go in before Enter(), because the script made there reads the day
  // at once and may log a warning about it.
  Days() {
    e.log().AddSink(log);
    e.SetService<engine::WallClock>(clock);
    Enter();
  }

  void Enter() {
    // The frame stepped after the destruction gives the old script time to go before the new one
    // is made, as a second launch of the game would have it.
    if (script) e.Destroy(script->gameObject());
    e.Step(1.0 / 60);
    script = e.CreateGameObject("DailyReward")->AddComponent<DailyRewardScript>();
    // Switched off so that no delayed check runs later by itself; the check is made by hand here
    // and its answer kept in offered.
    script->showAtStart = false;
    offered = script->CheckDailyReward();
  }
  void Move(std::chrono::seconds by) {
    clock->Advance(by);
    Enter();
  }
  int Money() { return e.prefs().GetInt("money", 0); }
  // What closing the panel pays now.
  int Collect() {
    // The payment is measured as a difference, so a refused collection reads as 0 whatever was
    // earned before.
    const int before = Money();
    script->ApplyReward();
    return Money() - before;
  }

  engine::Engine e{DataOptions()};
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  std::shared_ptr<engine::FakeWallClock> clock =
      std::make_shared<engine::FakeWallClock>(At("2027-01-01 09:00:00"));
  // Owned by the engine through its game object. Enter() and Move() replace it, so a copy of this
  // pointer must not be kept across them.
  DailyRewardScript* script = nullptr;
  bool offered = false;  // the start's check found a reward due
};

}  // namespace

TEST(DailyReward, SevenDaysPayTheStreakInOrderAndTheEighthStartsAgain) {
  Days d;
  EXPECT_TRUE(d.offered);
  // The stored day is cut to midnight: a start at 09:00 is kept as 00:00 of that date.
  EXPECT_EQ(d.e.prefs().GetString("CheckDailyReward", ""), "2027-01-01 00:00:00");
  std::vector<int> paid;
  for (int day = 1; day <= 8; ++day) {
    // The first collection takes the day's amount and the second finds it claimed. Moving on
    // exactly one day keeps the streak unbroken, from 100 on 1 January to 700 on the 7th and 100
    // again on the 8th.
    paid.push_back(d.Collect());
    EXPECT_EQ(d.Collect(), 0) << "a second collection on day " << day;
    d.Move(days{1});
  }
  EXPECT_EQ(paid, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 100}));
}

TEST(DailyReward, AMissedDayOrAnUncollectedRewardStartsAgainAtDayOne) {
  Days d;
  d.Collect();
  d.Move(days{1});
  d.Collect();      // day 2 of the streak
  d.Move(days{2});  // a day skipped
  // The last collection was on 2 January and this start is on the 4th, so the streak falls back to
  // day 1 and pays 100 instead of 300.
  EXPECT_EQ(d.Collect(), 100);
  d.Move(days{1});  // the panel offers day 2 ...
  EXPECT_TRUE(d.offered);
  d.Move(std::chrono::hours{2});  // ... the game is closed, and started again that day
  // The offer of 200 at 09:00 was left uncollected, so the second start at 11:00 on the same date
  // puts the streak back to day 1.
  EXPECT_EQ(d.Collect(), 100);
}

TEST(DailyReward, AClockMovedBackNeverPaysTwiceInADay) {
  Days d;
  int total = 0;
  // The move runs after the last collection too, so the loop ends on 4 January with 100 + 200 +
  // 300 paid and a fourth reward on offer.
  for (int day = 1; day <= 3; ++day, d.Move(days{1})) total += d.Collect();
  EXPECT_EQ(total, 600);
  // Now on day 4, the device clock goes back a day and then forward again.
  d.Move(-days{2});
  // The clock now reads 2 January, a day that has already been paid; the 3rd, checked next, has
  // been paid as well.
  EXPECT_EQ(d.Collect(), 0);
  d.Move(days{1});
  EXPECT_EQ(d.Collect(), 0);
  d.Move(days{1});  // day 4 offered, not collected
  EXPECT_TRUE(d.offered);
  d.Move(-days{1});
  EXPECT_EQ(d.Collect(), 0);
  d.Move(days{1});
  // An unbroken streak would have paid 400 here.
  EXPECT_EQ(d.Collect(), 100)
      << "one reward on day 4, the streak started again as it was left uncollected";
  EXPECT_EQ(d.Collect(), 0);
  EXPECT_TRUE(d.log->Contains(engine::LogLevel::Warning, "before the last reward day"));
}

TEST(DailyReward, DamagedOrFutureStoredStateIsMetCalmly) {
  {
    Days d;
    d.Collect();
    d.Move(days{1});
    d.e.prefs().SetString("CheckDailyReward", "31/12/2026 00:00");
    // Day 5 would pay 500, so the 100 below shows that the stored count is dropped together with
    // the unreadable date.
    d.e.prefs().SetInt("CheckDailyRewardDays", 5);
    d.Enter();
    EXPECT_EQ(d.Collect(), 100) << "a damaged date reads as today and the streak restarts";
    EXPECT_EQ(d.e.prefs().GetString("CheckDailyReward", ""), "2027-01-02 00:00:00");
    // A collection stores the number of the next day, not of the one just paid: day 1 was
    // collected, so 2 is kept.
    EXPECT_EQ(d.e.prefs().GetInt("CheckDailyRewardDays", 0), 2);
    EXPECT_TRUE(d.log->Contains(engine::LogLevel::Warning, "not a date"));
  }
  {
    Days d;
    d.e.prefs().SetString("CheckDailyReward", "2030-06-01 00:00:00");
    // Marked as unclaimed, so that the refusal below comes from the future date and not from a
    // reward already taken.
    d.e.prefs().SetInt("IsDailyRewardClaimed", 0);
    d.Enter();
    EXPECT_FALSE(d.offered);
    EXPECT_EQ(d.Collect(), 0) << "nothing is due before the stored day";
  }
  // Values on both sides of the range 1 to 7. They fall back to day 1 and are not moved to the
  // nearest end, so 99 does not become day 7.
  for (int stored : {0, -3, 8, 99}) {
    Days d;
    d.e.prefs().SetInt("CheckDailyRewardDays", stored);
    EXPECT_EQ(DailyRewardScript::rewardDaysCount(), 1) << stored;
  }
}

TEST(DailyReward, AmountsAreHeldToTheWeek) {
  Days d;
  // A day outside the week is held to its nearest end: 0 is paid as day 1 and 12 as day 7.
  EXPECT_EQ(d.script->GetRewardCount(0), 100);
  EXPECT_EQ(d.script->GetRewardCount(12), 700);
  d.script->dailyRewardWeek.clear();
  // With an empty table there is no nearest day to hold to, so the amount is 0 and an error is
  // logged.
  EXPECT_EQ(d.script->GetRewardCount(3), 0);
  EXPECT_TRUE(d.log->Contains(engine::LogLevel::Error, "每日奖励数组长度为0"));
  EXPECT_EQ(d.Collect(), 0);
  EXPECT_EQ(d.e.prefs().GetInt("CheckDailyRewardDays", 0), 2)
      << "the collection still moves the streak on";
}

TEST(DailyReward, ShowingByItselfOpensThePanelAtTheStreakDayAndSchedulesTheReminder) {
  Days d;
  d.Collect();
  d.Move(days{1});
  auto* notifications = d.e.CreateGameObject("Notifications")->AddComponent<Tarn_Notifications>();
  engine::GameObject* panelObject = d.e.CreateGameObject("DailyPanel");
  panelObject->SetActive(false);
  auto* ui = d.e.CreateGameObject("DailyUI")->AddComponent<DailyRewardUIHandler>();
  ui->panel = panelObject;
  for (int i = 0; i < 7; ++i) {
    engine::GameObject* slot = d.e.CreateGameObject("Day" + std::to_string(i), panelObject);
    // One star for each day of the week, in order, so the number of lit stars can be compared with
    // the streak day.
    ui->stars.push_back(d.e.CreateGameObject("Star", slot)->AddComponent<engine::ui::Image>());
  }
  ui->SubTitle = d.e.CreateGameObject("SubTitle", panelObject)->AddComponent<engine::ui::Text>();
  ui->DailyCount = d.e.CreateGameObject("Count", panelObject)->AddComponent<engine::ui::Text>();
  ui->subTitleValue = "won {0}!";
  // Nothing here hands the panel to the script, so it is registered as the shared instance before
  // the script starts.
  DailyRewardUIHandler::SetInstance(ui);

  d.script->showAtStart = true;
  d.e.Step(1.0 / 60);  // the script starts; the check waits a second of game time
  EXPECT_FALSE(ui->isShown());
  // With the frame already stepped these make 61, just over the second that the check waits.
  for (int i = 0; i < 60; ++i) d.e.Step(1.0 / 60);
  ASSERT_TRUE(ui->isShown());
  int lit = 0;
  for (auto& star : ui->stars) lit += star->enabled() ? 1 : 0;
  // Day 1 was collected on 1 January and the clock stands on the 2nd, so two stars are lit and the
  // amount is 200.
  EXPECT_EQ(lit, 2);
  EXPECT_EQ(ui->SubTitle->text(), "won 200!");
  EXPECT_EQ(ui->DailyCount->text(), "200");

  auto* service =
      dynamic_cast<engine::DesktopLocalNotifications*>(&engine::LocalNotifications::Of(d.e));
  ASSERT_NE(service, nullptr);
  ASSERT_EQ(service->scheduled().size(), 1u);
  // One day in seconds, 24 * 60 * 60.
  EXPECT_EQ(service->scheduled()[0].notification.delaySeconds, 86400);
  EXPECT_EQ(service->scheduled()[0].notification.title,
            Tarn::Localization::LocalizationService::Instance().GetTextByKey("notificationTitle"));
  EXPECT_EQ(notifications->DescribeState()->at("scheduled").size(), 1u);

  const int before = d.Money();
  // Opening the panel has paid nothing yet; the close is what pays.
  ui->OnCloseClick();
  EXPECT_FALSE(ui->isShown());
  EXPECT_EQ(d.Money() - before, 200);
}

TEST(DailyRewardText, TheTimeToTheNextRewardDropsWholeDays) {
  Days d;
  d.Collect();                              // the next reward is at 2027-01-02 00:00
  d.clock->Set(At("2026-12-31 21:56:56"));  // 1 day 2:03:04 before it
  auto* label = d.e.CreateGameObject("Label")->AddComponent<engine::ui::Text>();
  auto* text = label->gameObject()->AddComponent<DailyRewardText>();
  text->currentType = InfoType::TimeToReward;
  text->RunMethod();
  EXPECT_EQ(label->text(), "TimeToReward: 02:03:04");
  text->currentType = InfoType::rewardDaysCount;
  text->RunMethod();
  // The clock was set without Enter(), so no check has run on the earlier date and the count is
  // still the 2 stored by the collection.
  EXPECT_EQ(label->text(), "rewardDaysCount: 2");
}

namespace {

// Rules of the test's own, so that the panel is seen alone.
struct FakeRules : DailyRewardRules {
  int streakDay() const override { return day; }
  bool CheckDailyReward() override { return due; }
  void ApplyReward() override { ++applied; }
  // Ten times the day asked for, so the amount on the panel tells which day it was: 50 means day
  // 5.
  int GetRewardCount(int shown) const override { return 10 * shown; }
  void OfferTodayAgain() override {}
  void MoveDay(std::chrono::seconds) override {}

  int day = 3;
  bool due = false;
  int applied = 0;
};

}  // namespace

TEST(DailyRewardPanel, ShowsAndPaysThroughTheRulesItIsWiredToOrElseTheScenes) {
  engine::Engine e;
  // Found first by a search of the scene: a wired panel must not take it.
  auto* decoy = e.CreateGameObject("Decoy")->AddComponent<FakeRules>();
  auto* rules = e.CreateGameObject("Rules")->AddComponent<FakeRules>();
  engine::GameObject* panelObject = e.CreateGameObject("DailyPanel");
  auto* ui = e.CreateGameObject("DailyUI")->AddComponent<DailyRewardUIHandler>();
  ui->panel = panelObject;
  ui->rules = rules;
  for (int i = 0; i < 7; ++i) {
    engine::GameObject* slot = e.CreateGameObject("Day" + std::to_string(i), panelObject);
    ui->stars.push_back(e.CreateGameObject("Star", slot)->AddComponent<engine::ui::Image>());
  }
  ui->SubTitle = e.CreateGameObject("SubTitle", panelObject)->AddComponent<engine::ui::Text>();
  ui->DailyCount = e.CreateGameObject("Count", panelObject)->AddComponent<engine::ui::Text>();
  panelObject->SetActive(false);
  auto lit = [&] {
    int n = 0;
    for (auto& star : ui->stars) n += star->enabled() ? 1 : 0;
    return n;
  };
  // The handler sits on an object of its own, so it starts and lights the stars while the panel it
  // controls is still hidden.
  e.Step(1.0 / 60);
  EXPECT_EQ(ui->countDay, 3);
  EXPECT_EQ(lit(), 3);

  ui->OnClaimClick();
  EXPECT_FALSE(ui->isShown()) << "nothing is due";
  rules->due = true;
  rules->day = 5;
  ui->OnClaimClick();
  ASSERT_TRUE(ui->isShown());
  EXPECT_EQ(lit(), 5);
  EXPECT_EQ(ui->DailyCount->text(), "50");
  ui->OnCloseClick();
  EXPECT_FALSE(ui->isShown());
  EXPECT_EQ(rules->applied, 1);
  EXPECT_EQ(decoy->applied, 0);

  // Unwired, it answers to the scene's first.
  ui->rules = nullptr;
  // The rules are looked up again at this call, and Decoy, made before Rules, is the one found.
  ui->OnCloseClick();
  EXPECT_EQ(decoy->applied, 1);
}
