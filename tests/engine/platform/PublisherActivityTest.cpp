#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/platform/SceneMessages.h"
#include "engine/platform/StandInAdOverlay.h"

using engine::DesktopPublisherActivity;
using engine::Engine;
using engine::FakePublisherActivity;
using engine::LogLevel;
using engine::PublisherActivity;
using engine::SceneMessages;
using engine::StandInAdOverlay;

namespace {

struct Receiver : engine::Component {
  std::vector<std::string> heard;
  void Hear(const std::string& method) {
    SceneMessages::Of(engine()).Listen(*this, method, [this, method](const std::string& arg) {
      heard.push_back(method + ":" + arg);
    });
  }
};

Receiver* MakeReceiver(Engine& e, const std::string& name, const std::string& method) {
  auto* r = e.CreateGameObject(name)->AddComponent<Receiver>();
  r->Hear(method);
  return r;
}

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

}  // namespace

TEST(DesktopPublisherActivity, AWatchedVideoAnswersRewardCallBackToTheReceiver) {
  Engine e;
  DesktopPublisherActivity activity(e);
  auto* reward = MakeReceiver(e, "Vesta_RewardManager", "RewardCallBack");
  e.clock().SetTimeScale(0);  // rewarded flows pause the game

  EXPECT_TRUE(activity.Call("ShowVideo", "Vesta_RewardManager", "RewardCallBack", ""));
  EXPECT_TRUE(StandInAdOverlay::Of(e).showing());
  StepFor(e, 2.9);
  EXPECT_TRUE(reward->heard.empty());
  StepFor(e, 0.2);
  EXPECT_EQ(reward->heard, (std::vector<std::string>{"RewardCallBack:"}));
}

TEST(DesktopPublisherActivity, AVideoClosedEarlyAnswersNothing) {
  Engine e;
  DesktopPublisherActivity activity(e);
  auto* reward = MakeReceiver(e, "Vesta_RewardManager", "RewardCallBack");
  activity.Call("ShowVideo", "Vesta_RewardManager", "RewardCallBack", "");
  StepFor(e, 1);
  StandInAdOverlay::Of(e).Close();
  StepFor(e, 5);
  EXPECT_TRUE(reward->heard.empty());
}

TEST(DesktopPublisherActivity, ServiceQueriesAreAnsweredOnTheButtonsObject) {
  Engine e;
  DesktopPublisherActivity activity(e);
  auto* policy = MakeReceiver(e, "PolicyButton", "setPolicy");
  auto* email = MakeReceiver(e, "EmailButton", "setEmail");
  auto* logout = MakeReceiver(e, "Vesta_LogOutButton", "CleanPackageCallBack");
  activity.SetAnswer("SetEmail", "-1");

  activity.Call("SetPolicy", "PolicyButton", "setPolicy", "1");
  activity.Call("SetEmail", "EmailButton", "setEmail", "1234567890");
  activity.Call("CleanPackageData");
  EXPECT_TRUE(policy->heard.empty());  // answers come at a frame boundary
  e.Step(1.0 / 60);
  EXPECT_EQ(policy->heard, (std::vector<std::string>{"setPolicy:1"}));
  EXPECT_EQ(email->heard, (std::vector<std::string>{"setEmail:-1"}));
  EXPECT_EQ(logout->heard, (std::vector<std::string>{"CleanPackageCallBack:"}));
}

TEST(DesktopPublisherActivity, AMissingMethodFailsIsLoggedByTheCallerAndAnswersNothing) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  DesktopPublisherActivity activity(e);
  auto* email = MakeReceiver(e, "EmailButton", "setEmail");
  activity.SetMissing("SetEmail");

  EXPECT_FALSE(activity.CallOrLog(e.log(), "SetEmail", "EmailButton", "setEmail", "1234567890"));
  EXPECT_TRUE(cap->Contains(
      LogLevel::Warning,
      "接口：SetEmail(String GameObjectName,String Method,String CallbackValue)没有实现"));
  StepFor(e, 1);
  EXPECT_TRUE(email->heard.empty());

  // A plain Call is silent: some callers ignore failures without a log line.
  cap->Clear();
  EXPECT_FALSE(activity.Call("SetEmail", "EmailButton", "setEmail", "1"));
  EXPECT_TRUE(cap->entries.empty());

  activity.SetMissing("SetEmail", false);
  EXPECT_TRUE(activity.Call("SetEmail", "EmailButton", "setEmail", "1"));
}

TEST(DesktopPublisherActivity, OnlyTheContractsMethodsWithTheirArgumentsExist) {
  Engine e;
  DesktopPublisherActivity activity(e);
  EXPECT_TRUE(activity.Call("ShowADOnAnyWhere"));
  EXPECT_TRUE(activity.Call("ShowOPPO"));
  EXPECT_FALSE(activity.Call("ShowTestTable"));  // an ad-class name, not an activity method
  EXPECT_FALSE(activity.Call("ShowOV"));
  EXPECT_FALSE(activity.Call("ShowVideo"));  // wrong number of arguments
  EXPECT_FALSE(activity.Call("ShowADOnPlay", "extra"));
  ASSERT_EQ(activity.calls().size(), 6u);
  EXPECT_EQ(activity.calls()[4].method, "ShowVideo");
  EXPECT_FALSE(activity.calls()[4].succeeded);

  activity.SetAvailable(false);  // no activity at all, as off Android
  EXPECT_FALSE(activity.Call("ShowADOnAnyWhere"));
}

TEST(DesktopPublisherActivity, HostExitAsksTheGameToQuit) {
  Engine e;
  DesktopPublisherActivity activity(e);
  EXPECT_FALSE(e.quitRequested());
  activity.Call("HostExit");
  EXPECT_TRUE(e.quitRequested());
}

TEST(PublisherActivity, NotImplementedLineNamesTheSignatureByArgumentCount) {
  const std::vector<std::pair<std::size_t, std::string>> cases{
      {0, "接口：ShowOPPO()没有实现"},
      {1, "接口：ShowOPPO(String GameObjectName)没有实现"},
      {2, "接口：ShowOPPO(String GameObjectName,String Method)没有实现"},
      {3, "接口：ShowOPPO(String GameObjectName,String Method,String CallbackValue)没有实现"},
  };
  for (const auto& [count, line] : cases)
    EXPECT_EQ(PublisherActivity::NotImplementedMessage("ShowOPPO", count), line);
}

TEST(FakePublisherActivity, RecordsCallsAndAnswersOnlyWhenTheTestReplies) {
  Engine e;
  auto fake = std::make_shared<FakePublisherActivity>(e);
  e.SetService<PublisherActivity>(fake);
  auto* reward = MakeReceiver(e, "Vesta_RewardManager", "RewardCallBack");

  PublisherActivity::Of(e).Call("ShowVideo", "Vesta_RewardManager", "RewardCallBack", "");
  fake->SetMissing("ShowOPPO");
  EXPECT_FALSE(PublisherActivity::Of(e).Call("ShowOPPO"));
  ASSERT_EQ(fake->calls().size(), 2u);
  EXPECT_EQ(fake->calls()[0].args,
            (std::vector<std::string>{"Vesta_RewardManager", "RewardCallBack", ""}));
  EXPECT_EQ(fake->CallCount("ShowVideo"), 1);
  StepFor(e, 5);
  EXPECT_TRUE(reward->heard.empty());

  fake->Reply("Vesta_RewardManager", "RewardCallBack");
  e.Step(1.0 / 60);
  EXPECT_EQ(reward->heard.size(), 1u);
}
