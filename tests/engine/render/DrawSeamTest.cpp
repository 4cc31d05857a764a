#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderScene.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using engine::ui::SelectionState;

// The front end draws after the frame from what it was handed; the world may have moved on
// or gone by then. Everything it reads must have been copied (or, for meshes, shared) out.
TEST(DrawSeam, ListsOutliveTheWorldTheyWereMadeFrom) {
  std::vector<engine::ui::CanvasDrawList> canvases;
  std::optional<engine::RenderScene> scene;
  std::weak_ptr<engine::Mesh> hullMesh;
  glm::vec3 labelOnScreen{0.f};
  {
    engine::Engine e;
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* knob = e.CreateGameObject("Knob", canvas);
    engine::ui::RectTransform::Of(*knob).sizeDelta = {80, 40};
    knob->AddComponent<engine::ui::Image>()->sprite = "knob";
    knob->AddComponent<engine::ui::Button>()->interactable = false;
    engine::GameObject* caption = e.CreateGameObject("Caption", knob);
    engine::ui::RectTransform::Of(*caption).sizeDelta = {80, 40};
    auto* text = caption->AddComponent<engine::ui::Text>();
    text->SetText("Cast");
    text->fontStyle = engine::ui::FontStyle::Bold;

    engine::GameObject* eye = e.CreateGameObject("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->transform().localPosition = {0, 0, -10};
    auto* hull = e.CreateGameObject("hull")->AddComponent<engine::MeshRenderer>();
    hull->mesh = engine::Mesh::Box();
    hull->material = engine::Material::Create(engine::Material::kStandard, engine::colors::green);
    hullMesh = hull->mesh;
    auto* label = e.CreateGameObject("label")->AddComponent<engine::TextMesh>();
    label->SetText("7.53m");
    e.Step(1.0 / 60);

    canvases = engine::ui::DrawList::Build(e);
    scene = engine::RenderScene::Collect(e);
    labelOnScreen = camera->WorldToScreenPoint(label->transform().position());

    // Changes after the lists were made do not reach them.
    text->SetText("Reel");
    hull->material->color = engine::colors::red;
  }  // every object, component and the engine itself are gone here

  ASSERT_EQ(canvases.size(), 1u);
  ASSERT_EQ(canvases[0].items.size(), 2u);
  const engine::ui::DrawItem& knob = canvases[0].items[0];
  ASSERT_TRUE(knob.image);
  EXPECT_EQ(knob.image->sprite, "knob");
  EXPECT_EQ(knob.selection, SelectionState::Disabled);
  EXPECT_FALSE(knob.text);
  const engine::ui::DrawItem& caption = canvases[0].items[1];
  ASSERT_TRUE(caption.text);
  EXPECT_EQ(caption.text->text, "Cast");
  EXPECT_EQ(caption.text->fontStyle, engine::ui::FontStyle::Bold);
  EXPECT_FALSE(caption.selection);  // the button shows its state on its image only
  EXPECT_EQ(caption.vertices.size(), 4u);

  ASSERT_TRUE(scene->camera);
  ASSERT_EQ(scene->texts.size(), 1u);
  EXPECT_EQ(scene->camera->WorldToScreenPoint(scene->texts[0].position), labelOnScreen);
  ASSERT_EQ(scene->meshes.size(), 1u);
  const engine::RenderScene::MeshItem& hull = scene->meshes[0];
  EXPECT_EQ(hull.material.color, engine::colors::green);
  // The mesh is held while the scene is: its geometry can still be uploaded.
  ASSERT_FALSE(hullMesh.expired());
  EXPECT_EQ(hull.mesh->vertexCount(), engine::Mesh::Box()->vertexCount());
  EXPECT_EQ(hull.revision, hull.mesh->revision());
  scene.reset();
  EXPECT_TRUE(hullMesh.expired());
}

}  // namespace
