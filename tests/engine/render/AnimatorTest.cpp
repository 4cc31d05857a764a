#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Animator.h"

using engine::Animator;
using engine::Engine;

namespace {

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

// The angler: idle, a throw on "Fishing" that plays 1 s and holds, a reel-in on "EndFishing".
struct Angler : ::testing::Test {
  Engine e;
  Animator* anim = e.CreateGameObject("angler")->AddComponent<Animator>();
  std::vector<std::string> entered;
  void SetUp() override {
    anim->AddState("Idle");
    anim->AddState("Cast", 1);
    anim->AddState("Hold");
    anim->AddState("Reel", 0.5f);
    anim->AddTransition({.from = "Idle", .to = "Cast", .trigger = "Fishing"});
    anim->AddTransition({.from = "Cast", .to = "Hold", .exitTime = 1});
    anim->AddTransition({.from = "", .to = "Reel", .trigger = "EndFishing"});
    anim->AddTransition({.from = "Reel", .to = "Idle", .exitTime = 1});
    anim->stateEntered.Connect([this](const std::string& s) { entered.push_back(s); });
  }
};

}  // namespace

TEST_F(Angler, TriggersMoveTheStateAndAreRecordedWhenUsed) {
  EXPECT_EQ(anim->currentState(), "Idle");
  anim->SetTrigger("Fishing");
  e.Step(1.0 / 60);
  EXPECT_EQ(anim->currentState(), "Cast");
  EXPECT_FALSE(anim->GetTrigger("Fishing"));
  StepFor(e, 1.1);
  EXPECT_EQ(anim->currentState(), "Hold");
  anim->SetTrigger("EndFishing");
  StepFor(e, 0.1);
  EXPECT_EQ(anim->currentState(), "Reel");
  StepFor(e, 0.6);
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_EQ(entered, (std::vector<std::string>{"Cast", "Hold", "Reel", "Idle"}));
  EXPECT_EQ(anim->triggersConsumed(), (std::vector<std::string>{"Fishing", "EndFishing"}));
}

TEST_F(Angler, ATriggerNothingTakesWaitsUntilResetAndIsStillRecordedAsSet) {
  anim->SetTrigger("EndFishing");
  anim->SetTrigger("Jump");
  StepFor(e, 0.1);
  EXPECT_EQ(anim->currentState(), "Reel");
  EXPECT_TRUE(anim->GetTrigger("Jump"));
  anim->ResetTrigger("Jump");
  EXPECT_FALSE(anim->GetTrigger("Jump"));
  EXPECT_EQ(anim->triggersSet(), (std::vector<std::string>{"EndFishing", "Jump"}));
  EXPECT_EQ(anim->triggersConsumed(), (std::vector<std::string>{"EndFishing"}));
}

TEST_F(Angler, StatesHoldWhileTheGameIsPaused) {
  anim->SetTrigger("Fishing");
  e.Step(1.0 / 60);
  e.clock().SetTimeScale(0);
  StepFor(e, 3);
  EXPECT_EQ(anim->currentState(), "Cast");
}

TEST(Animator, ParametersReadBackAndDefaultToZero) {
  Engine e;
  auto* anim = e.CreateGameObject("a")->AddComponent<Animator>();
  EXPECT_FALSE(anim->GetBool("walk"));
  EXPECT_EQ(anim->GetFloat("speed"), 0);
  anim->SetBool("walk", true);
  anim->SetFloat("speed", 2.5f);
  anim->SetInteger("n", 3);
  EXPECT_TRUE(anim->GetBool("walk"));
  EXPECT_EQ(anim->GetFloat("speed"), 2.5f);
  EXPECT_EQ(anim->GetInteger("n"), 3);
}
