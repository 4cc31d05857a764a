#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/LegacyAnimation.h"

using engine::Engine;
using engine::LegacyAnimation;

namespace {

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

struct Slider : ::testing::Test {
  Engine e;
  LegacyAnimation* anim = e.CreateGameObject("slider")->AddComponent<LegacyAnimation>();
  float pose = -1;
  void SetUp() override {
    anim->AddClip("SliderMove", 1, [this](float t) { pose = t; });
  }
};

}  // namespace

TEST_F(Slider, ASetNormalisedTimeIsShownExactlyThatFrameEvenWhilePlaying) {
  e.Step(1.0 / 60);  // plays automatically
  ASSERT_TRUE(anim->IsPlaying("SliderMove"));
  for (float v : {0.3f, 0.75f, 0.f, 1.f}) {
    anim->GetState("SliderMove")->SetNormalizedTime(v);
    e.Step(1.0 / 60);
    EXPECT_EQ(pose, v);
  }
}

TEST_F(Slider, APlayingClipAdvancesOnGameTimeAndAOnceClipStopsAtItsEnd) {
  e.Step(1.0 / 60);
  StepFor(e, 0.5);
  EXPECT_NEAR(pose, 0.5, 0.03);
  e.clock().SetTimeScale(0);
  StepFor(e, 1);
  EXPECT_NEAR(pose, 0.5, 0.03);
  e.clock().SetTimeScale(1);
  StepFor(e, 0.6);
  EXPECT_EQ(pose, 1);
  EXPECT_FALSE(anim->isPlaying());
}

TEST_F(Slider, LoopAndPingPongWrapThePose) {
  auto* loop = anim->GetState("SliderMove");
  loop->wrapMode = LegacyAnimation::WrapMode::PingPong;
  e.Step(1.0 / 60);
  StepFor(e, 1.5);
  EXPECT_NEAR(pose, 0.5, 0.03);
  loop->wrapMode = LegacyAnimation::WrapMode::Loop;
  StepFor(e, 0.25);  // 1.75 s into a 1 s clip
  EXPECT_NEAR(pose, 0.75, 0.03);
  EXPECT_TRUE(anim->isPlaying());
}

TEST_F(Slider, UnknownClipsAreRefused) {
  EXPECT_FALSE(anim->Play("Nope"));
  EXPECT_EQ(anim->GetState("Nope"), nullptr);
  EXPECT_EQ((*anim)["SliderMove"]->length(), 1);
}
