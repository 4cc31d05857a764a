#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

using engine::Ease;
using engine::Engine;
using engine::Transform;

namespace {

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b)));
}

struct ShakeFixture : ::testing::Test {
  Engine e;
  engine::GameObject* camera = e.CreateGameObject("Camera");
  Transform& t = camera->transform();
  glm::quat start;

  void SetUp() override {
    t.SetLocalEulerAngles({10, 30, 0});
    start = t.localRotation;
  }
};

}  // namespace

TEST_F(ShakeFixture, TheGameShakeSwingsWithinItsStrengthAndReturnsExactlyToItsStart) {
  // The bite's shake: 1 s, strength 5, vibrato 5, randomness 5, fading out.
  auto shake = engine::ShakeRotation(t, 1, 5, 5, 5, true);
  float widest = 0;
  for (int i = 0; i < 59; ++i) {
    e.Step(1.0 / 60);
    widest = std::max(widest, AngleBetween(start, t.localRotation));
  }
  EXPECT_GT(widest, 1.f);
  EXPECT_LT(widest, 5.f * 1.8f);  // three axes of 5 degrees at most
  StepFor(e, 0.1);
  EXPECT_FALSE(shake->IsActive());
  EXPECT_EQ(t.localRotation, start);
}

TEST_F(ShakeFixture, OverlappingShakesAndAKilledOneAllSettleOnTheRestRotation) {
  auto first = engine::ShakeRotation(t, 1, 5, 5, 5, true);
  StepFor(e, 0.3);
  auto second = engine::ShakeRotation(t, 0.5f, 5, 5, 5, true);  // a swipe during the bite's
  StepFor(e, 0.2);
  first->Kill();
  EXPECT_TRUE(second->IsActive());
  StepFor(e, 0.5);
  EXPECT_FALSE(second->IsActive());
  EXPECT_EQ(t.localRotation, start);
}

TEST_F(ShakeFixture, ATurnMadeDuringTheShakeIsKeptAndTheShakeEndsThere) {
  // The rig turns the camera towards the bobber while the swipe shake still runs.
  engine::ShakeRotation(t, 0.5f, 5, 5, 5, true);
  StepFor(e, 0.2);
  t.SetLocalEulerAngles({0, 90, 0});
  const glm::quat turned = t.localRotation;
  StepFor(e, 0.5);
  EXPECT_LT(AngleBetween(turned, t.localRotation), 1e-3f);
}

TEST_F(ShakeFixture, AShakeHoldsStillWhileTheGameIsPaused) {
  auto shake = engine::ShakeRotation(t, 1, 5, 5, 5, true);
  StepFor(e, 0.3);
  e.clock().SetTimeScale(0);
  const glm::quat held = t.localRotation;
  StepFor(e, 2);
  EXPECT_EQ(t.localRotation, held);
  EXPECT_TRUE(shake->IsActive());
}

TEST(Tweens, WorldMovesIgnoreTheParentLocalMovesFollowIt) {
  Engine e;
  auto* parent = e.CreateGameObject("parent");
  parent->transform().localPosition = {0, 10, 0};
  auto* child = e.CreateGameObject("child", parent);
  engine::MoveY(child->transform(), 1, 0.5f);
  engine::LocalMoveX(child->transform(), 3, 0.5f);
  StepFor(e, 0.6);
  EXPECT_NEAR(child->transform().position().y, 1, 1e-5);
  EXPECT_NEAR(child->transform().localPosition.x, 3, 1e-5);
  EXPECT_NEAR(child->transform().localPosition.y, -9, 1e-5);
}

TEST(Tweens, FieldOfViewFadeRotateAndScaleReachTheirEnds) {
  Engine e;
  auto* obj = e.CreateGameObject("o");
  auto* cam = obj->AddComponent<engine::Camera>();
  auto* group = obj->AddComponent<engine::ui::CanvasGroup>();
  group->SetAlpha(0);
  engine::FieldOfView(*cam, cam->fieldOfView - 20, 1);
  engine::Fade(*group, 1, 2);
  engine::LocalRotate(obj->transform(), {0, 0, 8}, 1);
  engine::Scale(obj->transform(), 2, 1);
  StepFor(e, 1);
  EXPECT_LT(group->alpha(), 1.f);
  StepFor(e, 1.1);
  EXPECT_NEAR(cam->fieldOfView, 40, 1e-4);
  EXPECT_EQ(group->alpha(), 1);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 8, 1e-3);
  EXPECT_NEAR(obj->transform().localScale.y, 2, 1e-5);
}

TEST(Tweens, ATweenWhoseTargetIsDestroyedStopsSafelyWithoutCompleting) {
  Engine e;
  auto* gone = e.CreateGameObject("gone");
  auto* camHolder = e.CreateGameObject("cam");
  auto* cam = camHolder->AddComponent<engine::Camera>();
  int completed = 0;
  auto move = engine::MoveX(gone->transform(), 5, 1);
  move->OnComplete([&] { ++completed; });
  auto shake = engine::ShakeRotation(gone->transform(), 1, 5);
  auto zoom = engine::FieldOfView(*cam, 10, 1);
  zoom->OnComplete([&] { ++completed; });
  StepFor(e, 0.3);
  e.Destroy(gone);
  e.Destroy(cam);  // the component only; its object stays
  e.Step(1.0 / 60);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(shake->IsActive());
  EXPECT_FALSE(zoom->IsActive());
  StepFor(e, 1);
  move->Kill(true);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(e.System<engine::TweenSystem>().ActiveCount(), 0u);
}

TEST(Tweens, KillTweensEndsOnlyThatTargetsTweens) {
  Engine e;
  auto* a = e.CreateGameObject("a");
  auto* b = e.CreateGameObject("b");
  auto* cam = a->AddComponent<engine::Camera>();
  auto moveA = engine::MoveX(a->transform(), 5, 1);
  auto rotateA = engine::LocalRotate(a->transform(), {0, 45, 0}, 1);
  auto zoomA = engine::FieldOfView(*cam, 30, 1);  // bound to the camera, not the object
  auto moveB = engine::MoveX(b->transform(), 5, 1);
  StepFor(e, 0.2);
  EXPECT_EQ(engine::KillTweens(a->transform()), 2);
  EXPECT_FALSE(moveA->IsActive());
  EXPECT_FALSE(rotateA->IsActive());
  EXPECT_TRUE(zoomA->IsActive());
  EXPECT_TRUE(moveB->IsActive());
  EXPECT_EQ(engine::KillTweens(*cam, true), 1);
  EXPECT_EQ(cam->fieldOfView, 30);
}
