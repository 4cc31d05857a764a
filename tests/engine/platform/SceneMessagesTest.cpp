#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/SceneMessages.h"

using engine::Engine;
using engine::LogLevel;
using engine::SceneMessages;

namespace {

// A component that hears one method on its object, as a publisher button does.
struct Receiver : engine::Component {
  std::vector<std::string> heard;
  std::thread::id thread;
  void Hear(const std::string& method) {
    SceneMessages::Of(engine()).Listen(*this, method, [this, method](const std::string& arg) {
      heard.push_back(method + ":" + arg);
      thread = std::this_thread::get_id();
    });
  }
};

}  // namespace

TEST(SceneMessages, APostedMessageReachesTheNamedObjectAtTheNextFrame) {
  Engine e;
  auto* target = e.CreateGameObject("Vesta_RewardManager")->AddComponent<Receiver>();
  auto* second = target->gameObject()->AddComponent<Receiver>();
  auto* elsewhere = e.CreateGameObject("Other")->AddComponent<Receiver>();
  target->Hear("RewardCallBack");
  second->Hear("RewardCallBack");
  elsewhere->Hear("RewardCallBack");
  second->SetEnabled(false);  // a disabled component still hears messages to its object

  auto& messages = SceneMessages::Of(e);
  messages.Post("Vesta_RewardManager", "RewardCallBack", "");
  EXPECT_TRUE(target->heard.empty());
  EXPECT_EQ(messages.pending(), 1u);
  e.Step(1.0 / 60);
  EXPECT_EQ(target->heard, (std::vector<std::string>{"RewardCallBack:"}));
  EXPECT_EQ(second->heard, target->heard);
  EXPECT_TRUE(elsewhere->heard.empty());
  e.Step(1.0 / 60);
  EXPECT_EQ(target->heard.size(), 1u);  // delivered once
}

TEST(SceneMessages, OnlyTheMethodListenedForIsHeardAndTheArgumentIsPassed) {
  Engine e;
  auto* button = e.CreateGameObject("PolicyButton")->AddComponent<Receiver>();
  button->Hear("setPolicy");
  auto& messages = SceneMessages::Of(e);
  messages.Post("PolicyButton", "setEmail", "x");
  messages.Post("PolicyButton", "setPolicy", "-1");
  e.Step(1.0 / 60);
  EXPECT_EQ(button->heard, (std::vector<std::string>{"setPolicy:-1"}));
}

TEST(SceneMessages, UndeliverableMessagesAreDroppedWithAWarning) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  auto* gone = e.CreateGameObject("Gone")->AddComponent<Receiver>();
  gone->Hear("M");
  auto* hidden = e.CreateGameObject("Hidden")->AddComponent<Receiver>();
  hidden->Hear("M");
  hidden->gameObject()->SetActive(false);
  e.CreateGameObject("Deaf");
  e.Destroy(gone->gameObject());
  e.Step(1.0 / 60);

  auto& messages = SceneMessages::Of(e);
  messages.Post("Gone", "M");
  messages.Post("Hidden", "M");
  messages.Post("Deaf", "M");
  messages.Post("Nobody", "M");
  e.Step(1.0 / 60);
  EXPECT_TRUE(hidden->heard.empty());
  EXPECT_EQ(cap->Count(LogLevel::Warning), 4u);
  EXPECT_TRUE(cap->Contains(LogLevel::Warning, "\"Deaf\" has no receiver"));
  EXPECT_TRUE(cap->Contains(LogLevel::Warning, "\"Nobody\" dropped"));
}

TEST(SceneMessages, TheObjectIsLookedUpByItsNameAtDelivery) {
  Engine e;
  auto* r = e.CreateGameObject("Button")->AddComponent<Receiver>();
  r->Hear("Confirm");
  r->gameObject()->SetName("Button_XMVesta");
  auto& messages = SceneMessages::Of(e);
  messages.Post("Button", "Confirm");
  messages.Post("Button_XMVesta", "Confirm", "ok");
  e.Step(1.0 / 60);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"Confirm:ok"}));
}

TEST(SceneMessages, PostsFromAnotherThreadAreDeliveredOnTheMainThread) {
  Engine e;
  auto* r = e.CreateGameObject("Vesta_RewardManager")->AddComponent<Receiver>();
  r->Hear("RewardCallBack");
  auto& messages = SceneMessages::Of(e);
  std::thread activity([&] { messages.Post("Vesta_RewardManager", "RewardCallBack", "done"); });
  activity.join();
  e.Step(1.0 / 60);
  EXPECT_EQ(r->heard, (std::vector<std::string>{"RewardCallBack:done"}));
  EXPECT_EQ(r->thread, std::this_thread::get_id());
}

TEST(SceneMessages, SendDeliversAtOnceAndListeningAgainReplaces) {
  Engine e;
  auto* r = e.CreateGameObject("o")->AddComponent<Receiver>();
  int first = 0;
  int second = 0;
  auto& messages = SceneMessages::Of(e);
  messages.Listen(*r, "M", [&](const std::string&) { ++first; });
  messages.Listen(*r, "M", [&](const std::string&) { ++second; });
  EXPECT_EQ(messages.Send(*r->gameObject(), "M"), 1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  messages.StopListening(*r, "M");
  EXPECT_EQ(messages.Send(*r->gameObject(), "M"), 0);
}
