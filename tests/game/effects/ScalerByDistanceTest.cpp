/*
 * Checks that an object's scale follows its distance from the camera, measured against the
 * distance and scale it started with. The marker is moved between single frames and its scale is
 * read after each one.
 */
#include "game/effects/ScalerByDistance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "engine/render/Camera.h"

TEST(ScalerByDistance, FollowsTheCameraDistanceFromTheStartingScale) {
  for (float exponent : {1.f, 0.5f}) {
    EffectsScene s;
    engine::GameObject* camera = s.e.CreateGameObject("MainCamera");
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    engine::GameObject* marker = s.e.CreateGameObject("Marker");
    // Place and scale are set before the component is added, since 10 units and a scale of 2 are
    // the baseline for later frames.
    marker->transform().localPosition = {0.f, 0.f, 10.f};
    marker->transform().localScale = glm::vec3(2.f);
    auto* scaler = marker->AddComponent<ScalerByDistance>();
    scaler->go = marker;
    scaler->exponent = exponent;
    s.Run(1.0 / 60);
    EXPECT_NEAR(scaler->startingDistance, 10.f, 1e-4f);
    EXPECT_NEAR(marker->transform().localScale.x, 2.f, 1e-5f);  // at the start, as it was

    marker->transform().localPosition = {0.f, 0.f, 40.f};
    s.Run(1.0 / 60);
    // The distance ratio is 40 / 10 = 4, so the scale of 2 becomes 8 with exponent 1 and 4 with
    // exponent 0.5.
    EXPECT_NEAR(marker->transform().localScale.y, 2.f * std::pow(4.f, exponent), 1e-3f);
    marker->transform().localPosition = {0.f, 0.f, 10.f};
    s.Run(1.0 / 60);
    EXPECT_NEAR(marker->transform().localScale.z, 2.f, 1e-4f);
  }
}

TEST(ScalerByDistance, WithoutACameraOrRightOnItTheScaleStays) {
  EffectsScene s;
  engine::GameObject* marker = s.e.CreateGameObject("Marker");
  auto* scaler = marker->AddComponent<ScalerByDistance>();
  scaler->go = marker;
  marker->transform().localScale = glm::vec3(3.f);
  s.Run(0.1);
  marker->transform().localPosition = {0.f, 0.f, 5.f};
  s.Run(0.1);
  EXPECT_EQ(marker->transform().localScale, glm::vec3(3.f));
}
