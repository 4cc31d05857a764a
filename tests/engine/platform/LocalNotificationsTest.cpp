#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/RatePrompt.h"

using engine::DesktopLocalNotifications;
using engine::DesktopRatePrompt;
using engine::Engine;
using engine::LocalNotification;
using engine::LocalNotifications;
using engine::LogLevel;
using engine::RatePrompt;

namespace {

LocalNotification Note(int id, std::string title, double delaySeconds) {
  LocalNotification n;
  n.id = id;
  n.title = std::move(title);
  n.delaySeconds = delaySeconds;
  return n;
}

}  // namespace

TEST(DesktopLocalNotifications, KeepsWhatIsScheduledByIdUntilCancelled) {
  Engine e;
  e.Step(10);
  auto& notes = dynamic_cast<DesktopLocalNotifications&>(LocalNotifications::Of(e));
  LocalNotification reminder = Note(1, "Get your reward!", 86400);
  reminder.text = "Your daily reward is ready!";
  reminder.smallIcon = "icon_0";
  reminder.largeIcon = "icon_1";
  notes.Schedule(reminder);
  notes.Schedule(Note(2, "other", 60));
  ASSERT_NE(notes.Find(1), nullptr);
  EXPECT_EQ(notes.Find(1)->notification.text, "Your daily reward is ready!");
  EXPECT_EQ(notes.Find(1)->notification.smallIcon, "icon_0");
  EXPECT_DOUBLE_EQ(notes.Find(1)->fireAt, 10 + 86400);

  reminder.text = "again";  // the same id replaces the earlier one, as the device does
  notes.Schedule(reminder);
  EXPECT_EQ(notes.scheduled().size(), 2u);
  EXPECT_EQ(notes.Find(1)->notification.text, "again");

  notes.Cancel(2);
  EXPECT_EQ(notes.Find(2), nullptr);
  EXPECT_NE(notes.Find(1), nullptr);
  notes.CancelAll();
  EXPECT_TRUE(notes.scheduled().empty());
  EXPECT_EQ(notes.scheduleCalls(), 3);
}

TEST(DesktopLocalNotifications, DelaysThatAreNotNumbersAreRefused) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  DesktopLocalNotifications notes(e);
  notes.Schedule(Note(1, "", std::numeric_limits<double>::quiet_NaN()));
  notes.Schedule(Note(2, "", -5));
  EXPECT_EQ(notes.Find(1), nullptr);
  EXPECT_TRUE(cap->Contains(LogLevel::Warning, "Notification 1 not scheduled"));
  ASSERT_NE(notes.Find(2), nullptr);
  EXPECT_EQ(notes.Find(2)->notification.delaySeconds, 0);  // due at once
}

TEST(DesktopRatePrompt, CountsAndLogsEachRequest) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  RatePrompt::Of(e).Show();
  RatePrompt::Of(e).Show();
  EXPECT_EQ(dynamic_cast<DesktopRatePrompt&>(RatePrompt::Of(e)).requests(), 2);
  EXPECT_TRUE(cap->Contains(LogLevel::Info, "Rate-this-app prompt requested"));
}
