#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"

namespace engine {

RenderScene RenderScene::Collect(Engine& engine) {
  RenderScene scene;
  if (const Camera* main = Camera::main(engine)) scene.camera = main->view();
  const RenderSettings& look = engine.System<RenderSettings>();
  scene.settings = {look.skyTopColor, look.skyHorizonColor, look.ambientColor, look.fog,
                    look.fogColor,    look.fogStart,        look.fogEnd};
  if (look.skybox) {
    scene.settings.skyTopColor = look.skybox->color;
    scene.settings.skyHorizonColor = look.skybox->horizonColor;
  }
  const auto tintOf = [](const std::shared_ptr<Material>& m) {
    return m ? m->color : colors::white;
  };
  // Rain systems are known by their effect; the effect may come after its drops in the list.
  std::vector<const ParticleSystem*> rainSystems;
  std::vector<std::pair<const ParticleSystem*, std::size_t>> particleOwners;
  for (const auto& object : engine.objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    for (const auto& owned : object->components()) {
      const Component* c = owned.get();
      if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
      if (const auto* mr = dynamic_cast<const MeshRenderer*>(c)) {
        if (mr->IsVisible()) {
          const glm::mat4 world = mr->transform().localToWorld();
          scene.meshes.push_back({mr->mesh, mr->mesh->revision(), *mr->material, world,
                                  glm::vec3(world * glm::vec4(mr->mesh->bounds().center(), 1.f)),
                                  object->layer});
        }
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
        if (line->IsVisible())
          scene.lines.push_back(
              {line->WorldPositions(), line->width, line->color, tintOf(line->material)});
      } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(c)) {
        if (ps->particleCount() > 0) {
          particleOwners.emplace_back(ps, scene.particles.size());
          scene.particles.push_back({ps->WorldParticles(), tintOf(ps->material), false});
        }
      } else if (const auto* text = dynamic_cast<const TextMesh*>(c)) {
        if (text->IsVisible())
          scene.texts.push_back({text->transform().position(), text->transform().rotation(),
                                 text->text(), text->color(), text->characterSize, text->anchor});
      } else if (const auto* light = dynamic_cast<const Light*>(c)) {
        scene.lights.push_back({light->direction(), light->color, light->intensity});
      } else if (const auto* cam = dynamic_cast<const Camera*>(c)) {
        scene.cameras.push_back(cam->view());
      } else if (const auto* rain = dynamic_cast<const PrecipitationEffect*>(c)) {
        if (rain->intensity() > 0) {
          scene.weather.push_back({rain->kind(), rain->intensity()});
          if (rain->kind() == PrecipitationEffect::Kind::Rain && rain->particles())
            rainSystems.push_back(rain->particles());
        }
      }
    }
  }
  for (const auto& [system, index] : particleOwners)
    if (std::find(rainSystems.begin(), rainSystems.end(), system) != rainSystems.end())
      scene.particles[index].rain = true;
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                   [](const CameraView& a, const CameraView& b) { return a.depth < b.depth; });
  return scene;
}

}  // namespace engine
