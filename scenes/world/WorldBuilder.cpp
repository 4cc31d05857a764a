#include "scenes/world/WorldBuilder.h"

#include <cctype>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/scene/Scene.h"
#include "game/effects/LocationAtmosphere.h"
#include "game/menu/Switcher.h"
#include "scenes/world/Dressing.h"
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

std::string PlaceName(const LocationLook& look) {
  std::string name = look.name;
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

}  // namespace

LocationInfo WorldBuilder::LookRecord(const LocationLook& look) {
  LocationInfo info;
  info.skybox = engine::Material::Create(engine::Material::kSkybox, look.skyTop);
  info.skybox->name = std::string("Sky_") + look.name;
  info.skybox->horizonColor = look.skyHorizon;
  info.ambientSkyColor = look.ambient;
  // The ground's colours are in its mesh; the material says how it takes the light.
  info.dirtMaterial = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  info.dirtMaterial->name = std::string("Dirt_") + look.name;
  info.dirtMaterial->smoothness = look.isIce ? 0.3f : 0.05f;
  info.waterMaterial = WaterBuilder::SurfaceMaterial(look);
  info.isWaterIce = look.isIce;
  info.directionalLightIntensity = look.lightIntensity;
  return info;
}

std::uint32_t WorldBuilder::PlaceSeed(std::uint32_t worldSeed, int locationId) {
  return worldSeed + static_cast<std::uint32_t>(locationId);
}

glm::vec3 WorldBuilder::AnglerPosition(int locationId, std::uint32_t worldSeed) {
  const LocationLook look = LocationLook::ForLocation(locationId);
  if (look.hasBoat) return {0.f, PropBuilder::kBoatFloor, 0.f};
  const TerrainBuilder terrain(look, PlaceSeed(worldSeed, locationId));
  return {0.f, terrain.Height(0.f, 0.f), 0.f};
}

World WorldBuilder::Build(engine::Scene& scene, std::uint32_t seed, const glm::vec3& anglerAt) {
  engine::Engine& engine = scene.engine();
  World world;
  world.seed = seed;
  engine::GameObject* root = engine.CreateGameObject("World");
  world.root = root;

  engine::GameObject* sunObject = engine.CreateGameObject("Sun", root);
  auto* sun = sunObject->AddComponent<engine::Light>();
  sun->shadows = false;
  world.sun = sun;

  world.rain = MakeWeather(engine, "Rain", engine::PrecipitationEffect::Kind::Rain, anglerAt, root);
  world.snow = MakeWeather(engine, "Snow", engine::PrecipitationEffect::Kind::Snow, anglerAt, root);

  auto* switcher = root->AddComponent<Switcher>();
  for (int id = 0; id < LocationLook::kCount; ++id)
    switcher->terrains.push_back(LookRecord(LocationLook::ForLocation(id)));
  switcher->directionalLight = sun;
  world.switcher = switcher;
  return world;
}

Place WorldBuilder::BuildPlace(const World& world, int locationId) {
  Switcher* switcher = world.switcher.get();
  engine::GameObject* root = world.root.get();
  if (!switcher || !root || !LocationLook::IsKnown(locationId) ||
      locationId >= static_cast<int>(switcher->terrains.size()))
    return {};
  engine::Engine& engine = root->engine();
  LocationInfo& record = switcher->terrains[static_cast<std::size_t>(locationId)];
  Place place;
  place.look = LocationLook::ForLocation(locationId);
  place.seed = PlaceSeed(world.seed, locationId);
  const LocationLook& look = place.look;

  engine::GameObject* placeObject = engine.CreateGameObject(PlaceName(look), root);
  // Hidden until the switcher shows it: its components wake then, with every field set.
  placeObject->SetActive(false);
  place.root = placeObject;

  auto* air = placeObject->AddComponent<LocationAtmosphere>();
  air->fog = true;
  air->fogColor = look.fogColor;
  air->fogStart = look.fogStart();
  air->fogEnd = look.fogEnd();
  air->sun = world.sun;
  air->sunColor = look.lightColor;
  air->sunDirection = look.lightDirection;

  const TerrainBuilder terrain(look, place.seed);
  engine::GameObject* ground = engine.CreateGameObject("Terrain", placeObject);
  auto* groundRenderer = ground->AddComponent<engine::MeshRenderer>();
  groundRenderer->mesh = terrain.BuildMesh();
  groundRenderer->material = record.dirtMaterial;
  place.terrain = ground;

  engine::GameObject* water =
      WaterBuilder::Build(engine, look, place.seed, placeObject, record.waterMaterial);
  place.water = water;

  place.props = PropBuilder::Build(engine, terrain, place.seed, placeObject);
  if (engine::Transform* boat = place.props->transform().Find("Boat"))
    place.boat = &boat->gameObject();

  record.terrainGO = placeObject;
  switcher->dirtsMeshRenderers.push_back(groundRenderer);
  switcher->waterMeshRenderers.push_back(water->GetComponent<engine::MeshRenderer>());
  return place;
}

void WorldBuilder::BuildPlacesOnDemand(const World& world, engine::GameObject* current) {
  Switcher* switcher = world.switcher.get();
  if (!switcher) return;
  switcher->buildTerrain = [world, currentRef = engine::Ref<engine::GameObject>(current)](int id) {
    const Place place = BuildPlace(world, id);
    if (place.root) Dressing::DressPlace(place, currentRef.get());
  };
}

}  // namespace scenes
