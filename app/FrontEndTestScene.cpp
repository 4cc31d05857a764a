#include "app/FrontEndTestScene.h"

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/StandInAdOverlay.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Mesh;

GameObject* Solid(engine::Engine& e, const std::string& name, std::shared_ptr<Mesh> mesh,
                  const Color& colour, glm::vec3 position,
                  const char* shader = Material::kStandard) {
  GameObject* o = e.CreateGameObject(name);
  o->transform().SetPosition(position);
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = Material::Create(shader, colour);
  return o;
}

GameObject* UiRect(engine::Engine& e, const std::string& name, GameObject* parent, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size) {
  GameObject* o = e.CreateGameObject(name, parent);
  auto& rt = engine::ui::RectTransform::Of(*o);
  rt.anchorMin = rt.anchorMax = anchor;
  rt.sizeDelta = size;
  rt.SetAnchoredPosition(position);
  return o;
}

engine::ui::Text* Label(engine::Engine& e, const std::string& name, GameObject* parent,
                        const std::string& text, int size, const Color& colour) {
  GameObject* o = e.CreateGameObject(name, parent);
  auto& rt = engine::ui::RectTransform::Of(*o);
  rt.anchorMin = {0, 0};
  rt.anchorMax = {1, 1};
  rt.sizeDelta = {0, 0};
  auto* t = o->AddComponent<engine::ui::Text>();
  t->SetText(text);
  t->fontSize = size;
  t->alignment = engine::ui::TextAnchor::MiddleCenter;
  t->SetColor(colour);
  return t;
}

}  // namespace

void RegisterFrontEndTestScene(engine::Engine& engine) {
  engine.scenes().Register(kFrontEndTestScene, 100, BuildFrontEndTestScene);
}

void BuildFrontEndTestScene(engine::Scene& scene) {
  engine::Engine& e = scene.engine();
  auto& look = e.System<engine::RenderSettings>();
  look.Reset();
  look.skyTopColor = {0.16f, 0.36f, 0.75f, 1};
  look.skyHorizonColor = {0.86f, 0.9f, 0.95f, 1};
  look.fog = true;
  look.fogColor = look.skyHorizonColor;
  look.fogStart = 25;
  look.fogEnd = 140;

  GameObject* cam = e.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({0, 2.4f, -7});
  cam->transform().LookAt({0, 0.6f, 5});
  cam->AddComponent<engine::Camera>()->fieldOfView = 60;

  GameObject* sun = e.CreateGameObject("Sun");
  sun->transform().SetEulerAngles({40, 60, 0});
  sun->AddComponent<engine::Light>();

  Solid(e, "Water", Mesh::Plane(240, 240, 48, 48), {0.12f, 0.38f, 0.52f, 0.8f}, {0, 0, 0},
        Material::kWater);
  Solid(e, "Island", Mesh::Box({14, 1.2f, 6}), {0.32f, 0.56f, 0.25f, 1}, {7, 0.2f, 18});
  Solid(e, "Rock", Mesh::Sphere(1.2f, 16, 10), {0.5f, 0.48f, 0.45f, 1}, {-5, 0.1f, 9});
  for (int i = 0; i < 4; ++i) {
    const float x = 2.5f + static_cast<float>(i) * 2.8f;
    const glm::vec3 base(x, 0.8f, 18.f + static_cast<float>(i % 2));
    Solid(e, "Trunk" + std::to_string(i), Mesh::Cylinder(0.15f, 1.6f, 8), {0.42f, 0.3f, 0.18f, 1},
          base + glm::vec3(0, 0.8f, 0));
    Solid(e, "Crown" + std::to_string(i), Mesh::Cylinder(1.f, 3.f, 10, 0.f),
          {0.16f, 0.42f, 0.2f, 1}, base + glm::vec3(0, 3.f, 0));
  }
  GameObject* bobber =
      Solid(e, "Bobber", Mesh::Sphere(0.14f, 12, 8), {0.9f, 0.15f, 0.1f, 1}, {0.5f, 0.05f, 3});
  auto* splash = bobber->AddComponent<engine::ParticleSystem>();
  splash->startColor = {0.9f, 0.95f, 1.f, 0.9f};
  splash->startSize = engine::ParticleSystem::Range(0.05f, 0.12f);
  splash->startSpeed = engine::ParticleSystem::Range(1.f, 2.f);
  splash->startLifetime = engine::ParticleSystem::Range(0.5f, 0.9f);
  splash->gravityModifier = 0.4f;
  splash->emissionRate = 40;
  splash->Play();
  splash->Simulate(1.f);  // already splashing in the first frame's picture

  GameObject* line = e.CreateGameObject("FishingLine");
  auto* lr = line->AddComponent<engine::LineRenderer>();
  lr->SetPositions({{-1.2f, 2.2f, -4.f}, {-0.2f, 1.2f, 0.5f}, {0.5f, 0.12f, 3}});
  lr->width = 0.012f;
  lr->color = {0.95f, 0.95f, 0.9f, 1};

  GameObject* rain = e.CreateGameObject("Rain");
  rain->transform().SetPosition({0, 9, 6});
  auto* fx = rain->AddComponent<engine::PrecipitationEffect>();
  fx->SetKind(engine::PrecipitationEffect::Kind::Rain);
  fx->SetIntensity(0.5f);
  if (fx->particles()) fx->particles()->Simulate(1.2f);

  GameObject* tag = e.CreateGameObject("WeightLabel");
  tag->transform().SetPosition({0.5f, 0.7f, 3});
  auto* tm = tag->AddComponent<engine::TextMesh>();
  tm->SetText("2.4 kg");
  tm->characterSize = 0.35f;
  tm->SetColor({1, 0.95f, 0.6f, 1});

  GameObject* canvas = e.CreateGameObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  GameObject* banner = UiRect(e, "Banner", canvas, {0.5f, 1}, {0, -60}, {760, 84});
  auto* bannerImage = banner->AddComponent<engine::ui::Image>();
  bannerImage->sprite = "panel";
  bannerImage->SetColor({0.05f, 0.1f, 0.2f, 0.65f});
  Label(e, "Title", banner, "Fishing · Рыбалка · 钓鱼", 44, engine::colors::white);

  GameObject* clickObject = UiRect(e, "ClickButton", canvas, {0.5f, 0.5f}, {-170, -200}, {280, 84});
  clickObject->AddComponent<engine::ui::Image>()->sprite = "button";
  clickObject->GetComponent<engine::ui::Image>()->SetColor({0.98f, 0.62f, 0.15f, 1});
  auto* click = clickObject->AddComponent<engine::ui::Button>();
  engine::ui::Text* clickLabel =
      Label(e, "Label", clickObject, "Click me", 34, {0.15f, 0.1f, 0.05f, 1});
  engine::Ref<engine::ui::Text> labelRef(clickLabel);
  engine::Engine* engine = &e;  // the listeners outlive this function's references
  click->onClick.Connect([engine, labelRef] {
    const int clicks = engine->prefs().GetInt(kFrontEndTestClicksKey, 0) + 1;
    engine->prefs().SetInt(kFrontEndTestClicksKey, clicks);
    if (labelRef) labelRef->SetText("Clicked " + std::to_string(clicks));
  });

  GameObject* offObject = UiRect(e, "DisabledButton", canvas, {0.5f, 0.5f}, {170, -200}, {280, 84});
  offObject->AddComponent<engine::ui::Image>()->sprite = "button";
  offObject->GetComponent<engine::ui::Image>()->SetColor({0.3f, 0.7f, 0.95f, 1});
  offObject->AddComponent<engine::ui::Button>()->interactable = false;
  Label(e, "Label", offObject, "Недоступно", 30, {0.05f, 0.1f, 0.2f, 1});

  GameObject* adObject = UiRect(e, "AdButton", canvas, {0.5f, 0.5f}, {400, -300}, {200, 64});
  adObject->AddComponent<engine::ui::Image>()->sprite = "button";
  adObject->GetComponent<engine::ui::Image>()->SetColor({0.55f, 0.85f, 0.45f, 1});
  adObject->AddComponent<engine::ui::Button>()->onClick.Connect([engine] {
    using Outcome = engine::StandInAdOverlay::Outcome;
    engine::StandInAdOverlay::Of(*engine).Play("Video ad", 3, [engine](Outcome o) {
      engine->prefs().SetString(kFrontEndTestAdKey,
                                o == Outcome::Completed ? "completed" : "closed early");
    });
  });
  Label(e, "Label", adObject, "Ad", 30, {0.05f, 0.15f, 0.05f, 1});

  GameObject* timer = UiRect(e, "Timer", canvas, {1, 1}, {-80, -80}, {96, 96});
  auto* fill = timer->AddComponent<engine::ui::Image>();
  fill->type = engine::ui::Image::Type::Filled;
  fill->fillMethod = engine::ui::Image::FillMethod::Radial360;
  fill->fillOrigin = 2;
  fill->SetFillAmount(0.65f);
  fill->SetColor({0.95f, 0.85f, 0.2f, 0.9f});

  GameObject* note = UiRect(e, "Note", canvas, {0, 0}, {230, 60}, {420, 80});
  engine::ui::Text* noteText =
      Label(e, "Text", note, "选择鱼竿，然后抛竿。Закиньте удочку!", 22, engine::colors::white);
  noteText->alignment = engine::ui::TextAnchor::LowerLeft;
}

}  // namespace app
