/*
 * Checks how a pause and a slow-motion scale share one engine clock. Each test builds a fresh
 * engine with one controller and an inactive effect object, then reads the results back from the
 * clock, the controller's fields and the effect's active flag. Setting a temporary scale and
 * applying it are two separate calls.
 */
#include "game/match/controller/TimeScaleController.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

struct Clock {
  Clock() {
    effect = e.CreateGameObject("SlowMotionEffect");
    effect->SetActive(false);
    scale = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();
    scale->slowMotionScreenEffectGO = effect;
  }
  engine::Engine e;
  engine::GameObject* effect;
  TimeScaleController* scale;
};

}  // namespace

TEST(TimeScaleController, PauseReturnsToTheTemporaryScale) {
  Clock c;
  EXPECT_EQ(TimeScaleController::instance.get(), c.scale);
  EXPECT_EQ(c.scale->tempTimeScale, 1.f);

  c.scale->SetPause(true);
  EXPECT_EQ(c.e.clock().timeScale(), 0.f);
  EXPECT_EQ(c.scale->curtentTimeScale, 0.f);
  c.scale->SetPause(false);
  EXPECT_EQ(c.e.clock().timeScale(), 1.f);

  // Slow motion, then a pause on top of it: the pause ends in slow motion.
  c.scale->SetTempTimeScale(0.5f);
  c.scale->ApplyTempTimeScale();
  EXPECT_EQ(c.e.clock().timeScale(), 0.5f);
  EXPECT_TRUE(c.effect->activeSelf());
  EXPECT_EQ(c.scale->curtentTimeScale, 1.f);  // applying does not touch the paused-from value
  c.scale->SetPause(true);
  // Unpausing goes back to tempTimeScale, now 0.5, and copies it into curtentTimeScale. The first
  // unpause gave 1 because tempTimeScale was still 1.
  c.scale->SetPause(false);
  EXPECT_EQ(c.e.clock().timeScale(), 0.5f);
  EXPECT_EQ(c.scale->curtentTimeScale, 0.5f);

  c.scale->SetTempTimeScale(1.f);
  c.scale->ApplyTempTimeScale();
  EXPECT_FALSE(c.effect->activeSelf());
  EXPECT_EQ(c.e.clock().timeScale(), 1.f);
}

TEST(TimeScaleController, TheFirstOneCreatedIsTheInstance) {
  Clock c;
  engine::GameObject* second = c.e.CreateGameObject("Second");
  second->AddComponent<TimeScaleController>();
  EXPECT_EQ(TimeScaleController::instance.get(), c.scale);

  c.e.Destroy(c.scale->gameObject());
  // The second controller is still alive after this frame, so an empty instance shows that it does
  // not step in.
  c.e.Step(1.0 / 60);
  EXPECT_FALSE(TimeScaleController::instance);  // cleared by its own object, not taken over
}
