/*
 * Checks an indicator that shows a value by scaling its fill and fades both its parts over
 * anim_time, and a simpler one that turns towards the camera. Init stores the fill's width, and
 * SetValue multiplies that stored width, so the value test calls Init first. The fades are read
 * from the renderers' materials after stepping the engine.
 */
#include "game/match/fight/HealthIndicator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

struct IndicatorScene {
  IndicatorScene() {
    engine::GameObject* root = e.CreateGameObject("Indicator");
    indicator = root->AddComponent<HealthIndicator>();
    back = e.CreateGameObject("Back", root)->AddComponent<engine::MeshRenderer>();
    fill = e.CreateGameObject("Fill", root)->AddComponent<engine::MeshRenderer>();
    back->material = engine::Material::Create(engine::Material::kUnlit);
    fill->material = engine::Material::Create(engine::Material::kUnlit);
    // The width of 2 is the base that values multiply; y and z start away from 1 so that their
    // reset can be seen.
    fill->transform().localScale = {2.f, 0.5f, 3.f};
    indicator->sr_back = back;
    indicator->sr_fill = fill;
    indicator->anim_time = 0.5f;
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
  }

  engine::Engine e;
  HealthIndicator* indicator = nullptr;
  engine::MeshRenderer* back = nullptr;
  engine::MeshRenderer* fill = nullptr;
};

}  // namespace

TEST(HealthIndicator, ValueScalesTheFillFromItsWidthAtInit) {
  IndicatorScene s;
  // Switched off first, to show that Init turns the object on.
  s.indicator->gameObject()->SetActive(false);
  s.indicator->Init();
  EXPECT_TRUE(s.indicator->gameObject()->activeSelf());
  EXPECT_TRUE(s.indicator->inited);
  EXPECT_EQ(s.indicator->value(), 1.f);

  s.indicator->SetValue(0.5f);
  EXPECT_EQ(s.indicator->value(), 0.5f);
  EXPECT_EQ(s.fill->transform().localScale, glm::vec3(1.f, 1.f, 1.f));  // y and z become 1

  // A second Init keeps the first base width.
  s.indicator->Init();
  // From the first base, 2 * 0.25 gives 0.5. Had the second Init taken the current width of 1, the
  // result would be 0.25.
  s.indicator->SetValue(0.25f);
  EXPECT_EQ(s.fill->transform().localScale.x, 0.5f);
}

TEST(HealthIndicator, ShowAndHideFadeBothSprites) {
  IndicatorScene s;
  s.indicator->Show();
  s.Run(0.25);
  // Halfway through a 0.5 s fade. New materials are opaque white, so an alpha near 0.5 means Show
  // starts from clear; the tolerance is a little over one frame's step of 1/30.
  EXPECT_NEAR(s.back->material->color.a, 0.5f, 0.04f);
  EXPECT_EQ(s.fill->material->color, s.back->material->color);
  s.Run(0.5);
  EXPECT_EQ(s.back->material->color, engine::colors::white);

  s.indicator->Hide();
  s.Run(0.6);
  EXPECT_EQ(s.back->material->color.a, 0.f);
  EXPECT_EQ(s.fill->material->color.a, 0.f);
}

TEST(HealthIndicator, AFadeOfNoDurationChangesNoColour) {
  IndicatorScene s;
  s.indicator->anim_time = 0.f;
  // Red is neither end of a fade, so a write by Show or Hide would be noticed.
  s.back->material->color = engine::colors::red;
  s.indicator->Show();
  s.indicator->Hide();
  s.Run(0.1);
  EXPECT_EQ(s.back->material->color, engine::colors::red);
}

TEST(HealthIndicator, FadingOneIndicatorLeavesOthersOnTheSameMaterial) {
  IndicatorScene s;
  engine::MeshRenderer* other = s.e.CreateGameObject("Other")->AddComponent<engine::MeshRenderer>();
  // Both renderers now point at one material. The fade must leave back with a material of its own,
  // or other would turn clear with it.
  other->material = s.back->material;
  s.indicator->Hide();
  s.Run(0.6);
  EXPECT_EQ(s.back->material->color.a, 0.f);
  EXPECT_EQ(other->material->color, engine::colors::white);
}

TEST(SimpleIndicator, StaysUprightFacingTheCamera) {
  engine::Engine e;
  engine::GameObject* cam = e.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  // Looking straight at this point would pitch the indicator upwards; with the height of 8
  // ignored, the direction is (1, 0, 0).
  cam->transform().SetPosition({10.f, 8.f, 0.f});
  auto* indicator = e.CreateGameObject("Indicator")->AddComponent<SimpleIndicator>();
  e.Step(1.0 / 60);
  const engine::Transform& t = indicator->transform();
  EXPECT_NEAR(t.up().y, 1.f, 1e-4f);
  EXPECT_NEAR(t.forward().x, 1.f, 1e-4f);  // towards the camera, level
  EXPECT_NEAR(t.forward().y, 0.f, 1e-4f);
}
