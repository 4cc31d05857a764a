#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::TweenHandle;

namespace {

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

// A float driven by To(), bound to nothing.
struct Value {
  float v = 0;
  TweenHandle To(float end, float duration) {
    return engine::To([this] { return v; }, [this](float x) { v = x; }, end, duration);
  }
};

}  // namespace

TEST(Tween, DefaultCurveIsOutQuadAndEndsExactlyOnTheEndValue) {
  Engine e;
  Value a;
  a.To(10, 1);
  StepFor(e, 0.5);
  EXPECT_NEAR(a.v, 7.5, 0.2);  // OutQuad at half time: 3/4 of the way
  StepFor(e, 0.55);
  EXPECT_EQ(a.v, 10);
}

TEST(Tween, GameTimeTweensFreezeAtTimeScaleZeroRealTimeOnesRunOn) {
  Engine e;
  Value game, real;
  game.To(1, 1)->SetEase(Ease::Linear);
  real.To(1, 1)->SetEase(Ease::Linear).SetUpdate(true);
  StepFor(e, 0.25);
  e.clock().SetTimeScale(0);
  StepFor(e, 2);
  EXPECT_NEAR(game.v, 0.25, 0.02);
  EXPECT_EQ(real.v, 1);
  e.clock().SetTimeScale(0.5f);
  StepFor(e, 0.5);
  EXPECT_NEAR(game.v, 0.5, 0.02);
}

TEST(Tween, StartValueIsReadWhenTheTweenBeginsAfterItsDelay) {
  Engine e;
  Value a;
  auto t = a.To(10, 1);
  t->SetDelay(0.5f).SetEase(Ease::Linear);
  StepFor(e, 0.25);
  a.v = 4;  // moved by someone else while the tween still waits
  StepFor(e, 0.25);
  EXPECT_NEAR(a.v, 4, 1e-4);
  StepFor(e, 0.5);
  EXPECT_NEAR(a.v, 7, 0.2);
  StepFor(e, 0.55);
  EXPECT_EQ(a.v, 10);
}

TEST(Tween, EndlessYoyoGoesBackAndForthAndNeverCompletes) {
  Engine e;
  Value a;
  int completed = 0;
  auto t = a.To(1, 1);
  t->SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
  const float expected[] = {0.5f, 1.f, 0.5f, 0.f, 0.5f, 1.f, 0.5f, 0.f};
  for (float want : expected) {
    StepFor(e, 0.5);
    EXPECT_NEAR(a.v, want, 0.02);
  }
  EXPECT_TRUE(t->IsActive());
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(t->completedLoops(), 4);
}

TEST(Tween, FiniteLoopsEndWhereTheirLastCycleEnds) {
  struct Case {
    int loops;
    LoopType type;
    float end;
  } cases[] = {{2, LoopType::Yoyo, 0}, {3, LoopType::Yoyo, 1}, {2, LoopType::Restart, 1}};
  for (const auto& c : cases) {
    Engine e;
    Value a;
    int completed = 0;
    a.To(1, 0.5f)->SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    StepFor(e, 0.5 * c.loops - 0.1);
    EXPECT_EQ(completed, 0) << c.loops;
    StepFor(e, 0.2);
    EXPECT_EQ(completed, 1) << c.loops;
    EXPECT_EQ(a.v, c.end) << c.loops;
  }
}

TEST(Tween, RestartLoopsJumpBackToTheStart) {
  Engine e;
  Value a;
  a.To(1, 1)->SetEase(Ease::Linear).SetLoops(3);
  StepFor(e, 1.5);
  EXPECT_NEAR(a.v, 0.5, 0.02);
}

TEST(Tween, OnCompleteFiresOnceEvenWhenKilledAfterwards) {
  Engine e;
  Value a;
  int completed = 0;
  auto t = a.To(1, 0.5f);
  t->OnComplete([&] { ++completed; });
  StepFor(e, 2);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(t->IsComplete());
  EXPECT_FALSE(t->IsActive());
  t->Kill(true);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(e.System<engine::TweenSystem>().ActiveCount(), 0u);
}

TEST(Tween, KillStopsWhereItIsWithoutCompletingAndKillCompleteJumpsToTheEnd) {
  Engine e;
  Value a, b;
  int completedA = 0, completedB = 0;
  auto ta = a.To(1, 1);
  ta->SetEase(Ease::Linear).OnComplete([&] { ++completedA; });
  auto tb = b.To(1, 1);
  tb->SetEase(Ease::Linear).OnComplete([&] { ++completedB; });
  StepFor(e, 0.5);
  ta->Kill();
  tb->Kill(true);
  const float stopped = a.v;
  EXPECT_NEAR(stopped, 0.5, 0.02);
  EXPECT_EQ(b.v, 1);
  StepFor(e, 1);
  EXPECT_EQ(a.v, stopped);
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(completedB, 1);
  EXPECT_FALSE(ta->IsActive());
}

TEST(Tween, KillCompleteBeforeTheDelayEndsStillLandsOnTheEnd) {
  Engine e;
  Value a;
  a.v = 3;
  auto t = a.To(1, 1);
  t->SetDelay(5);
  t->Kill(true);
  EXPECT_EQ(a.v, 1);
}

TEST(Tween, OnCompleteMayChainTheNextTweenWhichStartsFromTheThenCurrentValue) {
  // The bobber dip: down, then up from wherever the first leg left it.
  Engine e;
  Value a;
  a.v = 1;
  TweenHandle second;
  a.To(0.97f, 0.1f)->OnComplete([&] { second = a.To(a.v + 0.02f, 0.01f); });
  StepFor(e, 0.2);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->IsActive());
  EXPECT_NEAR(a.v, 0.99, 1e-5);
}

TEST(Tween, ACallbackThatKillsItsOwnTweenIsSafe) {
  Engine e;
  Value a;
  TweenHandle t = a.To(1, 1);
  int updates = 0;
  t->OnUpdate([&] {
    ++updates;
    t->Kill();
  });
  StepFor(e, 0.5);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(t->IsActive());
}

TEST(Tween, PauseHoldsTheTweenUntilPlay) {
  Engine e;
  Value a;
  auto t = a.To(1, 1);
  t->SetEase(Ease::Linear);
  StepFor(e, 0.25);
  t->Pause();
  StepFor(e, 1);
  EXPECT_NEAR(a.v, 0.25, 0.02);
  t->Play();
  StepFor(e, 0.25);
  EXPECT_NEAR(a.v, 0.5, 0.02);
}

TEST(Tween, AHandleThatOutlivesItsEngineIsHarmless) {
  TweenHandle t;
  {
    Engine e;
    auto* obj = e.CreateGameObject("o");
    t = engine::ShakeRotation(obj->transform(), 1, 5);
    e.Step(1.0 / 60);
  }
  EXPECT_FALSE(t->IsActive());
  t->Kill(true);
}
