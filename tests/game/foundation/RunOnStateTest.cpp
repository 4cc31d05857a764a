#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/foundation/RunOnState.h"

using Tarn::Utils::RunType;

namespace {

class Counter : public Tarn::Utils::RunOnState {
 public:
  explicit Counter(RunType run, float frequency = 1.0f) {
    Run = run;
    RunFrequency = frequency;
  }
  void RunMethod() override { ++runs; }
  int runs = 0;
};

void StepFrames(engine::Engine& e, int frames) {
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

}  // namespace

TEST(RunOnState, RunsAtTheChosenPointOnly) {
  struct Case {
    RunType run;
    int afterCreation;   // runs once AddComponent has returned
    int afterOneSecond;  // runs after 60 frames of 1/60 s
  };
  const Case cases[] = {
      {RunType::None, 0, 0},    {RunType::OnAwake, 1, 1},   {RunType::OnEnable, 1, 1},
      {RunType::OnStart, 0, 1}, {RunType::OnUpdate, 0, 60}, {RunType::OnFixedUpdate, 0, 50},
  };
  for (const auto& c : cases) {
    engine::Engine e;
    auto* counter = e.CreateGameObject("o")->AddComponent<Counter>(c.run);
    EXPECT_EQ(counter->runs, c.afterCreation) << static_cast<int>(c.run);
    StepFrames(e, 60);
    EXPECT_EQ(counter->runs, c.afterOneSecond) << static_cast<int>(c.run);
  }
}

TEST(RunOnState, PeriodicRunsAtStartThenEveryPeriodOfGameTime) {
  engine::Engine e;
  auto* counter = e.CreateGameObject("o")->AddComponent<Counter>(RunType::Periodically, 1.0f);
  EXPECT_EQ(counter->runs, 0);
  e.Step(1.0 / 60);
  EXPECT_EQ(counter->runs, 1) << "the first run is at start, without a wait";
  StepFrames(e, 58);
  EXPECT_EQ(counter->runs, 1);
  StepFrames(e, 2);
  EXPECT_EQ(counter->runs, 2);

  counter->RunFrequency = 0.5f;  // read before the next wait, not the one under way
  StepFrames(e, 60);
  EXPECT_EQ(counter->runs, 3);
  StepFrames(e, 30);
  EXPECT_EQ(counter->runs, 4);

  counter->gameObject()->SetActive(false);
  counter->gameObject()->SetActive(true);
  StepFrames(e, 120);
  EXPECT_EQ(counter->runs, 4) << "deactivation stops the routine for good";
}

TEST(RunOnState, PeriodicRunsOnceAndWaitsWhileTheTimeScaleIsZero) {
  engine::Engine e;
  e.clock().SetTimeScale(0);
  auto* counter = e.CreateGameObject("o")->AddComponent<Counter>(RunType::Periodically, 1.0f);
  StepFrames(e, 600);
  EXPECT_EQ(counter->runs, 1);
  e.clock().SetTimeScale(1);
  StepFrames(e, 61);
  EXPECT_EQ(counter->runs, 2);
}
