#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

using engine::Engine;
using engine::RenderScene;

TEST(RenderScene, ListsWhatIsVisibleWithWorldPlacement) {
  Engine e;
  auto* camObj = e.CreateGameObject("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<engine::Camera>();

  auto shared = engine::Material::Create(engine::Material::kStandard, engine::colors::green);
  auto* parent = e.CreateGameObject("boat");
  parent->transform().localPosition = {0, 1, 0};
  auto* hull = e.CreateGameObject("hull", parent);
  hull->transform().localPosition = {2, 0, 0};
  auto* hullRenderer = hull->AddComponent<engine::MeshRenderer>();
  hullRenderer->mesh = engine::Mesh::Box();
  hullRenderer->material = shared;
  auto* hidden = e.CreateGameObject("hidden")->AddComponent<engine::MeshRenderer>();
  hidden->mesh = engine::Mesh::Box();
  hidden->material = shared;
  hidden->SetEnabled(false);
  auto* inactive = e.CreateGameObject("inactive");
  inactive->AddComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Box();
  inactive->SetActive(false);
  e.CreateGameObject("no material")->AddComponent<engine::MeshRenderer>()->mesh =
      engine::Mesh::Box();

  auto* line = parent->AddComponent<engine::LineRenderer>();
  line->useWorldSpace = false;
  line->SetPositionCount(3);
  line->SetPosition(1, {0, 0, 5});
  line->SetPosition(7, {9, 9, 9});  // out of range: ignored
  auto* splash = e.CreateGameObject("splash")->AddComponent<engine::ParticleSystem>();
  splash->Emit(4);
  e.CreateGameObject("sun")->AddComponent<engine::Light>()->transform().SetEulerAngles({90, 0, 0});
  auto* label = e.CreateGameObject("label")->AddComponent<engine::TextMesh>();
  label->SetText("7.53m");
  auto* rain = e.CreateGameObject("rain")->AddComponent<engine::PrecipitationEffect>();
  rain->SetIntensity(1);

  RenderScene scene = RenderScene::Collect(e);
  ASSERT_TRUE(scene.camera);
  EXPECT_EQ(scene.camera->viewMatrix, cam->viewMatrix());
  ASSERT_EQ(scene.cameras.size(), 1u);
  EXPECT_EQ(scene.settings.skyTopColor, e.System<engine::RenderSettings>().skyTopColor);
  ASSERT_EQ(scene.meshes.size(), 1u);
  EXPECT_EQ(scene.meshes[0].mesh, hullRenderer->mesh);
  EXPECT_EQ(glm::vec3(scene.meshes[0].world[3]), glm::vec3(2, 1, 0));
  ASSERT_EQ(scene.lines.size(), 1u);
  EXPECT_EQ(scene.lines[0].points, (std::vector<glm::vec3>{{0, 1, 0}, {0, 1, 5}, {0, 1, 0}}));
  ASSERT_EQ(scene.particles.size(), 1u);  // the rain's drops come on the next frame
  EXPECT_EQ(scene.particles[0].particles.size(), 4u);
  ASSERT_EQ(scene.lights.size(), 1u);
  EXPECT_NEAR(scene.lights[0].direction.y, -1, 1e-5);
  ASSERT_EQ(scene.texts.size(), 1u);
  EXPECT_EQ(scene.texts[0].text, "7.53m");
  ASSERT_EQ(scene.weather.size(), 1u);
  EXPECT_EQ(scene.weather[0].intensity, 1);

  // One material, two users: a colour change shows on both.
  hidden->SetEnabled(true);
  shared->color = engine::colors::red;
  scene = RenderScene::Collect(e);
  ASSERT_EQ(scene.meshes.size(), 2u);
  EXPECT_EQ(scene.meshes[0].material.color, engine::colors::red);
  EXPECT_EQ(scene.meshes[1].material.color, engine::colors::red);
}

TEST(RenderScene, ASkyMaterialIsTheSkyAndChangesShowOnTheNextCollect) {
  Engine e;
  auto& settings = e.System<engine::RenderSettings>();
  auto sky = engine::Material::Create(engine::Material::kSkybox, engine::colors::blue);
  sky->horizonColor = engine::colors::red;
  settings.skybox = sky;
  RenderScene scene = RenderScene::Collect(e);
  EXPECT_EQ(scene.settings.skyTopColor, engine::colors::blue);
  EXPECT_EQ(scene.settings.skyHorizonColor, engine::colors::red);
  // Shared, as every material is: a change of the material is a change of the sky.
  sky->horizonColor = engine::colors::green;
  EXPECT_EQ(RenderScene::Collect(e).settings.skyHorizonColor, engine::colors::green);
  // Without one, the scene's own gradient.
  settings.skybox.reset();
  EXPECT_EQ(RenderScene::Collect(e).settings.skyTopColor, settings.skyTopColor);
}
