/*
 * Drives the static ad entry points against a scripted publisher activity and checks which
 * platform method is asked for, what is logged when it is absent, and when a reward is paid. A
 * request goes from VestaADManager to the activity; the report comes back by name to the
 * Vesta_RewardManager object, which runs the waiting action. That action sits in a static,
 * VestaRewardManager::rewardAction, so the tests build their own engines and rely on the action
 * going away with them.
 */
#include "game/ads/VestaADManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/StandInAdOverlay.h"
#include "game/ads/VestaRewardManager.h"
#include "game/match/controller/Poppup.h"

using engine::CaptureLogSink;
using engine::Engine;
using engine::LogLevel;

namespace {

// Adding 0.5 before the cast rounds to the nearest frame, so a product just under a whole number
// loses none: 5 s gives 300.5, cut to 300 steps.
void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

// One engine with a scripted activity and the log captured.
struct Bridge {
  // Must stay declared before activity, whose initializer takes e. Members are destroyed in
  // reverse, so the engine goes last.
  Engine e;
  std::shared_ptr<engine::FakePublisherActivity> activity =
      std::make_shared<engine::FakePublisherActivity>(e);
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  Bridge() {
    e.SetService<engine::PublisherActivity>(activity);
    e.log().AddSink(log);
  }
  // Plays the activity's success report, addressed by object name and method name, then steps one
  // frame so that the action has run by the time the caller checks.
  void Reward() {
    activity->Reply(std::string(engine::PublisherActivity::kRewardReceiver),
                    std::string(engine::PublisherActivity::kRewardMessage));
    e.Step(1.0 / 60);
  }
};

}  // namespace

TEST(VestaADManager, EntryPointsCallTheActivityMethodOfTheirName) {
  struct Case {
    void (*request)();
    const char* method;
  };
  for (const Case& c : {Case{&VestaADManager::ShowADOnAnyWhere, "ShowADOnAnyWhere"},
                        Case{&VestaADManager::ShowADOnPlay, "ShowADOnPlay"},
                        Case{&VestaADManager::ShowADOnFinish, "ShowADOnFinish"}}) {
    // A fresh Bridge for each case keeps the call list down to that one request.
    Bridge b;
    c.request();
    ASSERT_EQ(b.activity->calls().size(), 1u) << c.method;
    EXPECT_EQ(b.activity->calls()[0].method, c.method);
    EXPECT_TRUE(b.activity->calls()[0].args.empty()) << c.method;
    EXPECT_EQ(b.log->Count(LogLevel::Warning), 0u) << c.method;
  }
}

TEST(VestaADManager, AMissingMethodIsLoggedWithItsSignature) {
  {
    Bridge b;
    b.activity->SetMissing("ShowADOnAnyWhere");
    VestaADManager::ShowADOnAnyWhere();
    EXPECT_TRUE(b.log->Contains(LogLevel::Warning, "接口：ShowADOnAnyWhere()没有实现"));
  }
  {
    Bridge b;
    b.activity->SetAvailable(false);  // no activity at all
    VestaADManager::ShowADOnFinish();
    EXPECT_TRUE(b.log->Contains(LogLevel::Warning, "接口：ShowADOnFinish()没有实现"));
  }
}

TEST(VestaADManager, AMissingShowVideoIsLoggedAndNoRewardEverComes) {
  Bridge b;
  b.activity->SetMissing("ShowVideo");
  int rewarded = 0;
  VestaADManager::ShowVideo([&] { ++rewarded; });
  EXPECT_TRUE(b.log->Contains(
      LogLevel::Warning,
      "接口：ShowVideo(String GameObjectName,String Method,String CallbackValue)没有实现"));
  StepFor(b.e, 5);
  EXPECT_EQ(rewarded, 0);
  // The one entry is the failed ShowVideo itself: the fake records an attempt even for a method
  // set missing.
  EXPECT_EQ(b.activity->calls().size(), 1u);  // nothing retried, nothing else asked
}

TEST(VestaADManager, ShowVideoAsksForTheVideoOnTheReceiverAndRewardsOnce) {
  Bridge b;
  int rewarded = 0;
  VestaADManager::ShowVideo([&] { ++rewarded; });

  ASSERT_EQ(b.activity->calls().size(), 1u);
  const auto& call = b.activity->calls()[0];
  EXPECT_EQ(call.method, "ShowVideo");
  // The arguments are the return address for the report: object name, method on it, and the value
  // to hand back.
  EXPECT_EQ(call.args, (std::vector<std::string>{"Vesta_RewardManager", "RewardCallBack", ""}));
  ASSERT_NE(b.e.Find("Vesta_RewardManager"), nullptr);
  EXPECT_TRUE(b.log->Contains(LogLevel::Info, "激励管理器已就绪"));

  b.e.Step(1.0 / 60);
  EXPECT_EQ(rewarded, 0);  // not before the activity says so
  b.Reward();
  EXPECT_EQ(rewarded, 1);
  b.Reward();  // a repeated report pays nothing more
  EXPECT_EQ(rewarded, 1);
}

TEST(VestaADManager, ALaterRequestReplacesTheWaitingRewardAndReusesTheReceiver) {
  Bridge b;
  std::vector<int> paid;
  VestaADManager::ShowVideo([&] { paid.push_back(1); });
  VestaADManager::ShowVideo([&] { paid.push_back(2); });
  // Two requests are open but there is one slot, not a queue: this single report pays 2, and 1 is
  // dropped unpaid.
  b.Reward();
  EXPECT_EQ(paid, (std::vector<int>{2}));
  EXPECT_EQ(b.e.FindObjectsOfType<VestaRewardManager>().size(), 1u);
}

TEST(VestaADManager, ARewardThatAsksForTheNextVideoKeepsThatOnePending) {
  Bridge b;
  std::vector<int> paid;
  // The first action files a new request while it is itself running. The slot therefore has to be
  // emptied before the action is called; emptying it afterwards would wipe the nested request, and
  // the second report would pay nothing.
  VestaADManager::ShowVideo([&] {
    paid.push_back(1);
    VestaADManager::ShowVideo([&] { paid.push_back(2); });
  });
  b.Reward();
  b.Reward();
  EXPECT_EQ(paid, (std::vector<int>{1, 2}));
}

// The desktop activity plays the stand-in video; only a video watched to the end pays.
TEST(VestaADManager, OnTheDesktopOnlyAVideoWatchedToTheEndPays) {
  for (const bool closeEarly : {false, true}) {
    // No fake is installed here, so the request reaches the engine's own activity, which opens the
    // overlay.
    Engine e;
    int rewarded = 0;
    VestaADManager::ShowVideo([&] { ++rewarded; });
    auto& overlay = engine::StandInAdOverlay::Of(e);
    ASSERT_TRUE(overlay.showing());
    StepFor(e, 1);
    if (closeEarly) overlay.Close();
    StepFor(e, 5);
    EXPECT_EQ(rewarded, closeEarly ? 0 : 1) << "closed early: " << closeEarly;
  }
}

TEST(VestaADManager, AWaitingRewardDoesNotOutliveItsEngine) {
  {
    Bridge b;
    VestaADManager::ShowVideo([] {});
    EXPECT_TRUE(VestaRewardManager::rewardAction);
  }
  // An action left in the static could be run by a later engine's report, after the variables it
  // captured by reference are gone.
  EXPECT_FALSE(VestaRewardManager::rewardAction);
}

TEST(VestaADManager, ClosingTheMessageBoxRequestsTheAnywhereAd) {
  Bridge b;
  auto* poppup = b.e.CreateGameObject("Poppup")->AddComponent<Poppup>();
  poppup->Show("text");
  poppup->Hide();
  EXPECT_EQ(b.activity->CallCount("ShowADOnAnyWhere"), 1);
}
