#include "scenes/world/WorldBuilder.h"

#include <string>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "scenes/world/PropBuilder.h"
#include "scenes/world/TerrainBuilder.h"
#include "scenes/world/WaterBuilder.h"

namespace scenes {

namespace {

engine::PrecipitationEffect* MakeWeather(engine::Engine& engine, const char* name,
                                         engine::PrecipitationEffect::Kind kind,
                                         const glm::vec3& anglerAt, engine::GameObject* parent) {
  engine::GameObject* o = engine.CreateGameObject(name, parent);
  // Over the angler and the water in front, so the drops fall through the view.
  o->transform().localPosition = anglerAt + glm::vec3(0.f, 9.f, 9.f);
  auto* effect = o->AddComponent<engine::PrecipitationEffect>();
  effect->SetKind(kind);
  effect->area = {36.f, 1.f, 30.f};
  effect->fallDistance = 11.f;
  if (kind == engine::PrecipitationEffect::Kind::Snow) effect->wind = {0.6f, 0.f, -0.3f};
  effect->SetIntensity(0.f);
  return effect;
}

}  // namespace

void WorldBuilder::ApplyRenderSettings(engine::Engine& engine, const LocationLook& look) {
  auto& rs = engine.System<engine::RenderSettings>();
  rs.skyTopColor = look.skyTop;
  rs.skyHorizonColor = look.skyHorizon;
  rs.ambientColor = look.ambient;
  rs.fog = true;
  rs.fogColor = look.fogColor;
  rs.fogStart = look.fogStart();
  rs.fogEnd = look.fogEnd();
}

World WorldBuilder::Build(engine::Scene& scene, int locationId, std::uint32_t seed) {
  engine::Engine& engine = scene.engine();
  if (!LocationLook::IsKnown(locationId))
    engine.log().Warning("WorldBuilder: no location " + std::to_string(locationId) +
                         "; building the lake");
  World world;
  world.look = LocationLook::ForLocation(locationId);
  const LocationLook& look = world.look;

  engine::GameObject* root = engine.CreateGameObject("World");
  world.root = root;

  const TerrainBuilder terrain(look, seed);
  engine::GameObject* ground = engine.CreateGameObject("Terrain", root);
  auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
  groundRenderer->mesh = terrain.BuildMesh();
  groundRenderer->material =
      engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  groundRenderer->material->name = std::string("Dirt_") + look.name;
  groundRenderer->material->smoothness = look.isIce ? 0.3f : 0.05f;
  world.terrain = ground;

  engine::GameObject* water = WaterBuilder::Build(engine, look, seed, root);
  world.water = water;

  world.props = PropBuilder::Build(engine, terrain, seed, root);
  if (engine::Transform* boat = world.props->transform().Find("Boat"))
    world.boat = &boat->gameObject();
  world.anglerPosition = look.hasBoat ? glm::vec3(0.f, PropBuilder::kBoatFloor, 0.f)
                                      : glm::vec3(0.f, terrain.Height(0.f, 0.f), 0.f);

  engine::GameObject* sunObject = engine.CreateGameObject("Sun", root);
  sunObject->transform().LookAt(glm::normalize(look.lightDirection));
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->color = look.lightColor;
  sun->intensity = look.lightIntensity;
  sun->shadows = false;
  world.sun = sun;

  world.rain = MakeWeather(engine, "Rain", engine::PrecipitationEffect::Kind::Rain,
                           world.anglerPosition, root);
  world.snow = MakeWeather(engine, "Snow", engine::PrecipitationEffect::Kind::Snow,
                           world.anglerPosition, root);

  ApplyRenderSettings(engine, look);

  world.info.terrainGO = ground;
  world.info.dirtMaterial = groundRenderer->material;
  world.info.waterMaterial = water->GetComponent<engine::MeshRenderer>()->material;
  world.info.isWaterIce = look.isIce;
  world.info.ambientSkyColor = look.ambient;
  world.info.directionalLightIntensity = look.lightIntensity;
  return world;
}

}  // namespace scenes
