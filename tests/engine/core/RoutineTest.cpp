#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"

using engine::Engine;
using engine::Routine;

namespace {

struct Host : engine::Component {
  std::vector<std::string> log;

  Routine GameWait(float s) {
    log.push_back("begin");
    co_await engine::WaitForSeconds{s};
    log.push_back("game");
  }
  Routine RealWait(float s) {
    co_await engine::WaitForSecondsRealtime{s};
    log.push_back("real");
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await engine::NextFrame{};
      log.push_back("frame");
    }
  }
  Routine Inner() {
    log.push_back("inner begin");
    co_await engine::WaitForSeconds{0.5f};
    log.push_back("inner end");
  }
  Routine Outer() {
    co_await Inner();
    log.push_back("outer end");
  }
};

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

}  // namespace

TEST(Routines, RunToTheFirstWaitAtOnceAndResumeAfterIt) {
  Engine e;
  auto* h = e.CreateGameObject("o")->AddComponent<Host>();
  h->StartCoroutine(h->GameWait(1));
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin"}));
  StepFor(e, 0.9);
  EXPECT_EQ(h->log.size(), 1u);
  StepFor(e, 0.2);
  EXPECT_EQ(h->log.back(), "game");
  EXPECT_EQ(e.routines().Count(), 0u);
}

TEST(Routines, GameTimeFreezesAtTimeScaleZeroWhileRealTimeGoesOn) {
  Engine e;
  auto* h = e.CreateGameObject("o")->AddComponent<Host>();
  e.clock().SetTimeScale(0);
  h->StartCoroutine(h->GameWait(0.5f));
  h->StartCoroutine(h->RealWait(0.5f));
  StepFor(e, 2);
  EXPECT_EQ(h->log, (std::vector<std::string>{"begin", "real"}));
  e.clock().SetTimeScale(1);
  StepFor(e, 0.6);
  EXPECT_EQ(h->log.back(), "game");
}

TEST(Routines, StopWhenTheOwnerIsDestroyedOrDeactivatedMidWait) {
  Engine e;
  auto* a = e.CreateGameObject("a")->AddComponent<Host>();
  a->StartCoroutine(a->GameWait(1));
  auto* b = e.CreateGameObject("b")->AddComponent<Host>();
  b->StartCoroutine(b->GameWait(1));
  StepFor(e, 0.5);
  e.Destroy(a->gameObject());
  b->gameObject()->SetActive(false);
  StepFor(e, 0.1);
  EXPECT_EQ(e.routines().Count(), 0u);
  b->gameObject()->SetActive(true);
  StepFor(e, 1);
  EXPECT_EQ(b->log, (std::vector<std::string>{"begin"})) << "a stopped routine does not come back";
}

TEST(Routines, StopByHandleNextFrameAndNesting) {
  Engine e;
  auto* h = e.CreateGameObject("o")->AddComponent<Host>();
  const auto handle = h->StartCoroutine(h->GameWait(1));
  h->StopCoroutine(handle);
  EXPECT_FALSE(e.routines().IsRunning(handle));

  h->log.clear();
  h->StartCoroutine(h->Frames());
  e.Step(0.01);
  e.Step(0.01);
  EXPECT_EQ(h->log.size(), 2u) << "one resume per frame";

  h->log.clear();
  h->StartCoroutine(h->Outer());
  EXPECT_EQ(h->log, (std::vector<std::string>{"inner begin"}));
  StepFor(e, 0.6);
  EXPECT_EQ(h->log, (std::vector<std::string>{"inner begin", "frame", "inner end", "outer end"}));
}

TEST(Routines, RefuseToStartOnAnInactiveObject) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  auto* h = e.CreateGameObject("o")->AddComponent<Host>();
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(h->StartCoroutine(h->GameWait(1)));
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "inactive"));
}

TEST(DelayedCalls, FireOnGameTimeRepeatAndCancel) {
  Engine e;
  auto* h = e.CreateGameObject("o")->AddComponent<Host>();
  int once = 0, repeated = 0, cancelled = 0;
  h->Invoke("once", 0.5f, [&] { ++once; });
  h->InvokeRepeating("tick", 0.1f, 0.25f, [&] { ++repeated; });
  h->Invoke("never", 0.3f, [&] { ++cancelled; });
  EXPECT_TRUE(h->IsInvoking("never"));
  h->CancelInvoke("never");
  EXPECT_FALSE(h->IsInvoking("never"));
  StepFor(e, 1.0);
  EXPECT_EQ(once, 1);
  EXPECT_EQ(repeated, 4);  // 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(cancelled, 0);
  e.clock().SetTimeScale(0);
  StepFor(e, 1.0);
  EXPECT_EQ(repeated, 4);
}
