#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"

using engine::Engine;
using engine::ParticleSystem;
using engine::PrecipitationEffect;

namespace {

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

struct Splash : ::testing::Test {
  Engine e;
  ParticleSystem* ps = e.CreateGameObject("splash")->AddComponent<ParticleSystem>();
  void SetUp() override {
    ps->startLifetime = 1;
    ps->startSpeed = {1, 2};
    ps->gravityModifier = 1;
  }
};

}  // namespace

TEST_F(Splash, EmittingNGivesNParticlesThatExpireAfterTheirLifetime) {
  ps->Emit(30);
  EXPECT_EQ(ps->particleCount(), 30);
  StepFor(e, 0.9);
  EXPECT_EQ(ps->particleCount(), 30);
  StepFor(e, 0.15);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Splash, ParticlesFreezeAtTimeScaleZeroUnlessOnUnscaledTime) {
  auto* real = e.CreateGameObject("real")->AddComponent<ParticleSystem>();
  real->startLifetime = 1;
  real->useUnscaledTime = true;
  ps->Emit(5);
  real->Emit(5);
  e.clock().SetTimeScale(0);
  const glm::vec3 before = ps->particles().front().position;
  StepFor(e, 2);
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_EQ(ps->particles().front().position, before);
  EXPECT_EQ(real->particleCount(), 0);
  e.clock().SetTimeScale(1);
  StepFor(e, 1.05);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Splash, ParticlesFlyUpAndFallBackUnderGravity) {
  ps->coneAngle = 0;
  ps->startSpeed = 5;
  ps->startLifetime = 3;
  ps->Emit(1);
  StepFor(e, 0.25);
  const float rising = ps->particles().front().position.y;
  EXPECT_GT(rising, 0.5f);
  StepFor(e, 1);
  EXPECT_LT(ps->particles().front().position.y, rising);
  EXPECT_LT(ps->particles().front().velocity.y, 0);
}

TEST_F(Splash, EmissionFollowsTheRateWhilePlayingAndTheCapAlways) {
  ps->emissionRate = 20;
  ps->startLifetime = 10;
  ps->Play();
  StepFor(e, 1);
  EXPECT_NEAR(ps->particleCount(), 20, 1);
  ps->Stop();
  StepFor(e, 1);
  EXPECT_NEAR(ps->particleCount(), 20, 1);  // stopping keeps the ones in the air
  ps->maxParticles = 25;
  ps->Emit(100);
  EXPECT_EQ(ps->particleCount(), 25);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Splash, AOneShotSystemStopsEmittingAfterItsDuration) {
  ps->looping = false;
  ps->duration = 0.5f;
  ps->emissionRate = 10;
  ps->startLifetime = 10;
  ps->Play();
  StepFor(e, 2);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_NEAR(ps->particleCount(), 5, 1);
}

TEST(PrecipitationEffect, IntensityDrivesTheDropsAndZeroLetsTheLastOnesFallOut) {
  Engine e;
  auto* obj = e.CreateGameObject("rain");
  obj->transform().localPosition = {0, 10, 0};
  auto* rain = obj->AddComponent<PrecipitationEffect>();
  rain->SetKind(PrecipitationEffect::Kind::Rain);
  StepFor(e, 1);
  EXPECT_EQ(rain->particles()->particleCount(), 0);
  rain->SetIntensity(0.5f);
  StepFor(e, 0.5);
  const int half = rain->particles()->particleCount();
  EXPECT_GT(half, 50);
  for (const auto& p : rain->particles()->particles()) {
    EXPECT_LE(p.position.y, 10.5f);
    EXPECT_LE(std::abs(p.position.x), 15.f);
    EXPECT_LT(p.velocity.y, 0);
  }
  rain->SetIntensity(7);
  EXPECT_EQ(rain->intensity(), 1);
  rain->SetIntensity(0);
  const int atStop = rain->particles()->particleCount();
  StepFor(e, 1);  // drops live 12 / 9 s
  EXPECT_LT(rain->particles()->particleCount(), atStop);
  EXPECT_GT(rain->particles()->particleCount(), 0);
  StepFor(e, 2);
  EXPECT_EQ(rain->particles()->particleCount(), 0);
}

TEST(PrecipitationEffect, SnowFallsSlowerThanRain) {
  Engine e;
  auto* snow = e.CreateGameObject("snow")->AddComponent<PrecipitationEffect>();
  auto* rain = e.CreateGameObject("rain")->AddComponent<PrecipitationEffect>();
  snow->SetKind(PrecipitationEffect::Kind::Snow);
  rain->SetKind(PrecipitationEffect::Kind::Rain);
  snow->SetIntensity(1);
  rain->SetIntensity(1);
  StepFor(e, 0.5);
  ASSERT_GT(snow->particles()->particleCount(), 0);
  EXPECT_GT(snow->particles()->particles().front().velocity.y,
            rain->particles()->particles().front().velocity.y);
}
