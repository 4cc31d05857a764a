/*
 * Runs the bobber's effects on the shared rig: the distance label, the splash, the contact with
 * water that sets it off, and the camera shake. A splash clears isCanEmit, so the tests read that
 * flag to learn whether one has happened and set it again by hand to allow the next.
 */
#include "game/match/rig/BobbersController.h"

#include <gtest/gtest.h>

#include "RigFixture.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/rig/CameraShake.h"

using rig_test::Rig;

TEST(BobbersController, TheLabelKeepsFourCharactersAndAddsMetres) {
  Rig r;
  struct Case {
    const char* text;
    const char* shown;
  };
  // The text is cut, not rounded, and the point counts as one of the four characters: 7.53849
  // becomes 7.53. An empty text gets no unit.
  const Case cases[] = {{"12.34567", "12.3m"}, {"7.53849", "7.53m"}, {"7", "7m"}, {"", ""}};
  for (const Case& c : cases) {
    r.effects->SetTextMesh(c.text);
    EXPECT_EQ(r.effects->textMesh->text(), c.shown) << c.text;
  }
}

TEST(BobbersController, ASplashMovesTheEffectAndEmitsThirtyParticles) {
  Rig r;
  r.Frames(1);
  ASSERT_TRUE(r.effects->particle) << "found under particleTransform";
  r.effects->Emit(glm::vec3(1.f, -0.1f, 5.f));
  EXPECT_FALSE(r.effects->isCanEmit);
  EXPECT_EQ(r.effects->particleTransform->transform().position(), glm::vec3(1.f, -0.1f, 5.f));
  EXPECT_EQ(r.effects->particle->particleCount(), 30);

  r.effects->isCanEmit = true;
  // Without a position the effect stays where the last splash put it, and its 30 particles join
  // the 30 still alive.
  r.effects->Emit();
  EXPECT_FALSE(r.effects->isCanEmit);
  EXPECT_EQ(r.effects->particleTransform->transform().position(), glm::vec3(1.f, -0.1f, 5.f));
  EXPECT_EQ(r.effects->particle->particleCount(), 60);
}

TEST(BobberInteraction, OnlyTheWaterStopsAndSplashesTheBobber) {
  Rig r;
  // A jetty on the way down is not water.
  engine::GameObject* jetty = r.e.CreateGameObject("Jetty");
  jetty->transform().SetPosition({0.f, 1.f, 3.f});
  jetty->AddComponent<engine::BoxCollider>()->size = {1.f, 0.1f, 1.f};
  r.Frames(1);
  // Taken off the rod by hand, so that the bobber falls by gravity instead of being held at the
  // tip.
  r.rig->isBobberInRod = false;
  r.bobberBody->isKinematic = false;
  r.bobberObject->transform().SetPosition({0.f, 1.5f, 3.f});
  for (int i = 0; i < 60; ++i) r.Frames(1);
  EXPECT_TRUE(r.effects->isCanEmit) << "resting on the jetty";
  EXPECT_GT(r.BobberAt().y, 1.f);

  // Clear of the jetty, which reaches only from 2.5 to 3.5 along z, so the next thing below is
  // water.
  r.bobberObject->transform().SetPosition({0.f, 0.5f, 6.f});
  r.bobberBody->SetVelocity({0.f, -3.f, 2.f});
  for (int i = 0; i < 60 && r.effects->isCanEmit; ++i) r.Frames(1);
  ASSERT_FALSE(r.effects->isCanEmit);
  EXPECT_NEAR(r.effects->particleTransform->transform().position().y, r.BobberAt().y - 0.1f, 0.05f);
  EXPECT_LT(glm::length(r.bobberBody->velocity()), 0.5f);
}

TEST(CameraShake, ShakesForTheDurationAndComesBack) {
  Rig r;
  auto* shake = r.cameraObject->AddComponent<CameraShake>();
  const glm::quat start = r.cameraObject->transform().localRotation;
  shake->ShakeCamera(0.5f);
  EXPECT_TRUE(r.log->Contains(engine::LogLevel::Info, "ShakeShakeCamera"));
  EXPECT_TRUE(r.log->Contains(engine::LogLevel::Info, "0.5"));
  r.GameSeconds(0.2);
  // The dot product of two unit rotations is 1 when they are equal, so a smaller value means the
  // camera is turned. This is 0.2 seconds into a shake of 0.5; the later check, at 0.6, is past
  // its end.
  EXPECT_LT(glm::dot(r.cameraObject->transform().localRotation, start), 0.99999f);
  r.GameSeconds(0.4);
  EXPECT_NEAR(glm::dot(r.cameraObject->transform().localRotation, start), 1.f, 1e-5f);
}
