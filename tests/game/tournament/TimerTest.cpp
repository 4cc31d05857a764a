/*
 * Checks the match countdown: the text it shows, its pace on game time and its single TimeEnd
 * signal. The tests step the engine in frames of 1/60 s and read the label, the signal count and
 * the described state. The default time is 180 s.
 */
#include "game/match/tournament/Timer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/game/tournament/TableFixture.h"

namespace {

// A timer wired to a label, counting its TimeEnd signals. The handler captures this, so a Clock
// must stay where it was built for as long as the timer can signal.
struct Clock {
  explicit Clock(engine::Engine& e) {
    timer = e.CreateGameObject("Timer")->AddComponent<Timer>();
    text = e.CreateGameObject("TimerText")->AddComponent<engine::ui::Text>();
    timer->timerText = text;
    timer->TimeEnd.Connect([this] { ++ends; });
  }
  Timer* timer;
  engine::ui::Text* text;
  int ends = 0;
};

}  // namespace

TEST(Timer, ShowsMinutesAndTwoDigitSeconds) {
  engine::Engine e;
  Clock clock(e);
  const struct {
    int seconds;
    const char* shown;
  } cases[] = {{180, "3:00"}, {179, "2:59"}, {65, "1:05"},
               {60, "1:00"},  {5, "0:05"},   {600, "10:00"}};
  for (const auto& c : cases) {
    clock.timer->startTime = c.seconds;
    clock.timer->SetTimeText();
    EXPECT_EQ(clock.text->text(), c.shown) << c.seconds;
  }
}

TEST(Timer, CountsDownOnGameTimeAndEndsOnceAfterTheWholeTime) {
  engine::Engine e;
  Clock clock(e);
  clock.timer->StartTimer();
  clock.timer->StartTimer();  // a second start must not double the pace
  EXPECT_EQ(clock.text->text(), "3:00");
  RunSeconds(e, 1);
  EXPECT_EQ(clock.text->text(), "2:59");

  // Stops one frame short of the end: 60 frames have run and 10739 more make 10799, so the single
  // step below is frame 10800, exactly 180 s.
  RunSeconds(e, 179 - 1.0 / 60);
  EXPECT_EQ(clock.ends, 0);
  EXPECT_EQ(clock.text->text(), "0:01");
  e.Step(1.0 / 60);
  EXPECT_EQ(clock.ends, 1);
  EXPECT_EQ(clock.text->text(), "0:01");  // it never shows 0:00
  EXPECT_FALSE(clock.timer->isRunning());

  RunSeconds(e, 5);
  EXPECT_EQ(clock.ends, 1);
}

TEST(Timer, DeactivatedClockIsHiddenAndNeverEnds) {
  engine::Engine e;
  Clock clock(e);
  clock.timer->DeactivateTimer();
  EXPECT_FALSE(clock.text->gameObject()->activeSelf());
  RunSeconds(e, 200);
  EXPECT_EQ(clock.ends, 0);

  clock.timer->timerText = nullptr;  // a scene without a display
  clock.timer->DeactivateTimer();
  clock.timer->SetTimeText();
  EXPECT_EQ(clock.timer->m, "3");
}

TEST(Timer, DescribesTimeLeftTextAndRunning) {
  engine::Engine e;
  Clock clock(e);
  // The text is still empty here because the label is first written by StartTimer, not on waking.
  EXPECT_EQ(*clock.timer->DescribeState(),
            (nlohmann::json{{"timeLeft", 180}, {"text", ""}, {"running", false}}));
  clock.timer->StartTimer();
  RunSeconds(e, 2);
  EXPECT_EQ(*clock.timer->DescribeState(),
            (nlohmann::json{{"timeLeft", 178}, {"text", "2:58"}, {"running", true}}));
}
