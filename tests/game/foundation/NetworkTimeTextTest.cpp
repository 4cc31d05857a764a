#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/NetworkTimeService.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Text.h"
#include "game/foundation/NetworkTimeText.h"

using namespace std::chrono;
using Tarn::Utils::NetworkTimeText;
using Tarn::Utils::RunType;
using Tarn::Utils::TypeTime;

namespace {

// 22 December 2026, 19:18:20 UTC, in a zone three hours ahead.
const system_clock::time_point kNow = sys_days{2026y / December / 22} + 19h + 18min + 20s;

class NetworkTimeTextTest : public testing::Test {
 protected:
  NetworkTimeTextTest() {
    e.SetService<engine::WallClock>(std::make_shared<engine::FakeWallClock>(kNow, hours{3}));
    e.SetService<engine::NetworkTimeService>(network);
    e.log().AddSink(cap);
  }

  // Shows the time once, at start, and lets the answers arrive.
  const std::string& Show(TypeTime type) {
    engine::GameObject* o = e.CreateGameObject("clock");
    text = o->AddComponent<engine::ui::Text>();
    auto* shown = o->AddComponent<NetworkTimeText>();
    shown->Run = RunType::OnStart;
    shown->currentType = type;
    e.Step(1.0 / 60);
    e.Step(1.0 / 60);
    return text->text();
  }

  engine::Engine e;
  std::shared_ptr<engine::FakeNetworkTimeService> network =
      std::make_shared<engine::FakeNetworkTimeService>(e);
  std::shared_ptr<engine::CaptureLogSink> cap = std::make_shared<engine::CaptureLogSink>();
  engine::Ref<engine::ui::Text> text;
};

}  // namespace

TEST_F(NetworkTimeTextTest, ShowsLocalNetworkOrBothTimes) {
  EXPECT_EQ(Show(TypeTime::local), "Local time = 12/22/2026 22:18:20");

  network->Succeed(kNow - 5s);
  EXPECT_EQ(Show(TypeTime::internet), "Network time (UTC+0) = 12/22/2026 19:18:15");

  network->SetConnected(false);
  EXPECT_EQ(Show(TypeTime::all),
            "Network time (UTC+0) = 12/22/2026 19:18:15\nTo local time = 12/22/2026 22:18:15");
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Info, "Connection: False"));
}

TEST_F(NetworkTimeTextTest, FailureShowsTheServiceErrorText) {
  network->Fail("No connection to the time server");
  EXPECT_EQ(Show(TypeTime::internet), "No connection to the time server");
  EXPECT_EQ(Show(TypeTime::all), "No connection to the time server");
}

TEST_F(NetworkTimeTextTest, AnswerArrivingAfterTheTextIsGoneIsDropped) {
  network->HoldAnswers(true);
  for (TypeTime type : {TypeTime::internet, TypeTime::all}) {
    auto* shown = e.CreateGameObject("clock")->AddComponent<NetworkTimeText>();
    shown->currentType = type;
    shown->RunMethod();
    e.Destroy(shown->gameObject());
  }
  e.Step(1.0 / 60);
  network->ReleaseAnswers();
  e.Step(1.0 / 60);  // the answers reach freed components unless they check first
  EXPECT_EQ(network->timeRequests(), 2);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Info, "Connection: True"));
}

TEST(NetworkTimeService, DesktopServiceAnswersFromTheWallClockOnALaterFrame) {
  engine::Engine e;
  e.SetService<engine::WallClock>(std::make_shared<engine::FakeWallClock>(kNow));
  engine::NetworkTimeService& service = engine::NetworkTimeService::Of(e);
  EXPECT_EQ(e.Service<engine::NetworkTimeService>(), &service);

  bool answered = false;
  service.RequestTime([&](bool success, const std::string& error, system_clock::time_point utc) {
    answered = true;
    EXPECT_TRUE(success);
    EXPECT_EQ(error, "");
    EXPECT_EQ(utc, kNow);
  });
  EXPECT_FALSE(answered) << "never inside the request";
  e.Step(1.0 / 60);
  EXPECT_TRUE(answered);
}

TEST(WallClock, LocalTimeRoundTripsAndDefaultsToTheSystemClock) {
  engine::FakeWallClock clock(kNow, -hours{5});
  EXPECT_EQ(engine::WallClock::GeneralText(clock.LocalNow()), "12/22/2026 14:18:20");
  EXPECT_EQ(clock.FromLocal(clock.ToLocal(kNow)), kNow);
  EXPECT_EQ(clock.LocalToday(), local_days{2026y / December / 22});
  clock.SetUtcOffset(hours{5});
  EXPECT_EQ(clock.LocalToday(), local_days{2026y / December / 23});

  engine::Engine e;
  EXPECT_NE(dynamic_cast<engine::SystemWallClock*>(&engine::WallClock::Of(e)), nullptr);
}
