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
  scene.camera = Camera::main(engine);
  scene.settings = &engine.System<RenderSettings>();
  for (const auto& object : engine.objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    for (const auto& owned : object->components()) {
      const Component* c = owned.get();
      if (!c->IsAlive() || !c->isActiveAndEnabled()) continue;
      if (const auto* mr = dynamic_cast<const MeshRenderer*>(c)) {
        if (mr->IsVisible())
          scene.meshes.push_back({mr, mr->mesh.get(), mr->material.get(),
                                  mr->transform().localToWorld(), object->layer});
      } else if (const auto* line = dynamic_cast<const LineRenderer*>(c)) {
        if (line->IsVisible())
          scene.lines.push_back(
              {line, line->WorldPositions(), line->width, line->color, line->material.get()});
      } else if (const auto* ps = dynamic_cast<const ParticleSystem*>(c)) {
        if (ps->particleCount() > 0)
          scene.particles.push_back({ps, ps->WorldParticles(), ps->material.get()});
      } else if (const auto* text = dynamic_cast<const TextMesh*>(c)) {
        if (text->IsVisible())
          scene.texts.push_back({text, text->transform().position(), text->transform().rotation(),
                                 text->text(), text->color(), text->characterSize, text->anchor});
      } else if (const auto* light = dynamic_cast<const Light*>(c)) {
        scene.lights.push_back({light, light->direction(), light->color, light->intensity});
      } else if (const auto* cam = dynamic_cast<const Camera*>(c)) {
        scene.cameras.push_back(cam);
      } else if (const auto* rain = dynamic_cast<const PrecipitationEffect*>(c)) {
        if (rain->intensity() > 0) scene.weather.push_back({rain, rain->kind(), rain->intensity()});
      }
    }
  }
  std::stable_sort(scene.cameras.begin(), scene.cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return scene;
}

}  // namespace engine
