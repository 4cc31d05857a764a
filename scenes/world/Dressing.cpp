#include "scenes/world/Dressing.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/effects/BoatShaker.h"
#include "game/effects/RandomHorseActivate.h"
#include "game/effects/RandomizeIslands.h"
#include "game/effects/ScalerByDistance.h"
#include "game/effects/WaterFlow.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/PropBuilder.h"
#include "scenes/world/TerrainBuilder.h"
#include "scenes/world/WorldBuilder.h"

namespace scenes {

namespace {

using engine::Color;
using engine::Mesh;

// The current moves a floating thing at about 0.1 m/s (force 1 against this drag on a
// kilogram): it visibly drifts, yet stays in view for most of a match.
constexpr float kFloatDrag = 10.f;

std::shared_ptr<engine::Material> VertexColoured(const char* name) {
  auto material = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
  material->name = name;
  material->smoothness = 0.15f;
  return material;
}

engine::GameObject* MeshChild(engine::Engine& e, const std::string& name,
                              engine::GameObject* parent, std::shared_ptr<Mesh> mesh,
                              const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* o = e.CreateGameObject(name, parent);
  // Decoration: the aim ray looks through it to the water.
  o->layer = engine::PhysicsWorld::kIgnoreRaycastLayer;
  mesh->name = name;
  auto* r = o->AddComponent<engine::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material = material;
  return o;
}

// ---- Shapes. -----------------------------------------------------------------------------

std::shared_ptr<Mesh> LilyPad(engine::Random& rng) {
  auto pad = std::make_shared<Mesh>();
  // Larger than life: a real pad would be a speck from the bank.
  const float r = rng.Range(0.45f, 0.7f);
  const Color green{0.2f, 0.5f + rng.Range(0.f, 0.12f), 0.22f, 1.f};
  MeshShapes::AppendColored(*pad, *Mesh::Cylinder(r, 0.02f, 14), green,
                            MeshShapes::Trs({0.f, 0.01f, 0.f}));
  if (rng.Value() < 0.35f) {
    // Now and then a flower on the pad.
    MeshShapes::AppendColored(*pad, *Mesh::Sphere(0.14f, 8, 6), {1.f, 0.82f, 0.9f, 1.f},
                              MeshShapes::Trs({r * 0.3f, 0.1f, 0.f}, {}, {1.f, 0.7f, 1.f}));
  }
  return pad;
}

std::shared_ptr<Mesh> Leaf(engine::Random& rng) {
  auto leaf = std::make_shared<Mesh>();
  const Color autumn{0.75f + rng.Range(0.f, 0.2f), 0.35f + rng.Range(0.f, 0.25f), 0.1f, 1.f};
  MeshShapes::AppendColored(*leaf, *Mesh::Box({0.4f, 0.02f, 0.65f}), autumn,
                            MeshShapes::Trs({0.f, 0.01f, 0.f}, {0.f, 45.f, 0.f}));
  return leaf;
}

std::shared_ptr<Mesh> Log(float length) {
  auto log = std::make_shared<Mesh>();
  MeshShapes::AppendColored(*log, *Mesh::Cylinder(0.14f, length, 10), {0.42f, 0.3f, 0.2f, 1.f},
                            MeshShapes::Trs({0.f, 0.06f, 0.f}, {0.f, 0.f, 90.f}));
  return log;
}

std::shared_ptr<Mesh> Seaweed() {
  auto weed = std::make_shared<Mesh>();
  for (int i = 0; i < 4; ++i)
    MeshShapes::AppendColored(
        *weed, *Mesh::Box({1.1f, 0.03f, 0.16f}), {0.3f, 0.36f, 0.12f, 1.f},
        MeshShapes::Trs({0.f, 0.01f, 0.f}, {0.f, 45.f * static_cast<float>(i), 0.f}));
  return weed;
}

std::shared_ptr<Mesh> Gull() {
  auto gull = std::make_shared<Mesh>();
  const Color white{0.95f, 0.95f, 0.93f, 1.f}, grey{0.55f, 0.58f, 0.62f, 1.f},
      beak{1.f, 0.75f, 0.15f, 1.f};
  MeshShapes::AppendColored(*gull, *Mesh::Sphere(0.5f, 10, 8), white,
                            MeshShapes::Trs({0.f, 0.1f, 0.f}, {}, {0.22f, 0.18f, 0.42f}));
  MeshShapes::AppendColored(*gull, *Mesh::Sphere(0.5f, 8, 6), white,
                            MeshShapes::Trs({0.f, 0.22f, 0.17f}, {}, {0.13f, 0.13f, 0.14f}));
  MeshShapes::AppendColored(*gull, *Mesh::Box({0.03f, 0.03f, 0.08f}), beak,
                            MeshShapes::Trs({0.f, 0.21f, 0.27f}));
  for (float side : {-1.f, 1.f})
    MeshShapes::AppendColored(
        *gull, *Mesh::Box({0.04f, 0.1f, 0.34f}), grey,
        MeshShapes::Trs({side * 0.11f, 0.16f, -0.04f}, {0.f, 0.f, side * 20.f}));
  return gull;
}

struct Beast {
  const char* name;
  float length;  // metres, nose to tail
  Color coat;
  Color mane;
  bool antlers;
};

// A grazing four-legged animal, standing on the origin, facing +Z, head down to the grass.
std::shared_ptr<Mesh> Quadruped(const Beast& b) {
  auto m = std::make_shared<Mesh>();
  const float s = b.length / 2.4f;  // proportions of a horse 2.4 m long
  const auto at = [s](float x, float y, float z) { return glm::vec3(x, y, z) * s; };
  MeshShapes::AppendColored(*m, *Mesh::Box({0.6f * s, 0.7f * s, 1.5f * s}), b.coat,
                            MeshShapes::Trs(at(0, 1.2f, 0)));
  for (float x : {-0.2f, 0.2f})
    for (float z : {-0.6f, 0.6f})
      MeshShapes::AppendColored(*m, *Mesh::Box({0.15f * s, 0.95f * s, 0.15f * s}), b.coat,
                                MeshShapes::Trs(at(x, 0.48f, z)));
  // Neck and head reaching down to graze.
  MeshShapes::AppendColored(*m, *Mesh::Box({0.3f * s, 0.32f * s, 0.9f * s}), b.coat,
                            MeshShapes::Trs(at(0, 1.05f, 1.0f), {40.f, 0.f, 0.f}));
  MeshShapes::AppendColored(*m, *Mesh::Box({0.26f * s, 0.3f * s, 0.55f * s}), b.mane,
                            MeshShapes::Trs(at(0, 0.55f, 1.42f), {60.f, 0.f, 0.f}));
  MeshShapes::AppendColored(*m, *Mesh::Box({0.1f * s, 0.5f * s, 0.12f * s}), b.mane,
                            MeshShapes::Trs(at(0, 1.15f, -0.85f), {-25.f, 0.f, 0.f}));
  if (b.antlers)
    for (float side : {-1.f, 1.f})
      MeshShapes::AppendColored(
          *m, *Mesh::Box({0.05f * s, 0.45f * s, 0.05f * s}), {0.85f, 0.8f, 0.7f, 1.f},
          MeshShapes::Trs(at(side * 0.15f, 0.85f, 1.45f), {-20.f, 0.f, side * 30.f}));
  return m;
}

// ---- What goes where. --------------------------------------------------------------------

void AddFloating(engine::Engine& e, const Place& place, const TerrainBuilder& terrain,
                 engine::Random& rng, engine::GameObject* current, engine::GameObject* parent) {
  const LocationLook& look = place.look;
  if (look.isIce) return;
  engine::GameObject* floating = e.CreateGameObject("Floating", parent);
  auto* flow = floating->AddComponent<WaterFlow>();
  flow->dirFlowTransform = current;
  auto material = VertexColoured("Floating");

  std::vector<engine::Ref<engine::GameObject>> gulls;
  const int count = look.hasShore ? 9 : 7;
  for (int i = 0, attempt = 0; i < count && attempt < count * 40; ++attempt) {
    // Up the water in front, upstream of the casting lane, so the current brings them across.
    const float x = rng.Range(-15.f, 10.f);
    const float z = rng.Range(7.f, 26.f);
    if (terrain.ShoreDistance(x, z) > -2.5f || x * x + z * z < 64.f) continue;
    std::shared_ptr<Mesh> mesh;
    std::string name;
    float radius = 0.15f;
    if (!look.hasShore) {
      const bool gull = i < 3;
      mesh = gull ? Gull() : Seaweed();
      name = gull ? "Gull" : "Seaweed";
    } else if (look.id == LocationLook::kForest) {
      const bool twig = i % 4 == 3;
      mesh = twig ? Log(rng.Range(0.6f, 1.2f)) : Leaf(rng);
      name = twig ? "Twig" : "Leaf";
    } else {
      const bool log = i == count - 1;
      mesh = log ? Log(1.6f) : LilyPad(rng);
      name = log ? "Log" : "LilyPad";
      radius = log ? 0.2f : 0.25f;
    }
    engine::GameObject* thing = MeshChild(e, name + std::to_string(i), floating, mesh, material);
    thing->transform().localPosition = {x, 0.f, z};
    thing->transform().SetLocalEulerAngles({0.f, rng.Range(0.f, 360.f), 0.f});
    auto* body = thing->AddComponent<engine::Rigidbody>();
    body->mass = 1.f;
    body->drag = kFloatDrag;
    // Held at the waterline rather than resting on the water's collider: lying on it, the
    // contact's friction would outpull the current and nothing would drift.
    body->useGravity = false;
    body->constraints = engine::RigidbodyConstraints::FreezeRotation |
                        engine::RigidbodyConstraints::FreezePositionY;
    auto* ball = thing->AddComponent<engine::SphereCollider>();
    ball->radius = radius;
    ball->center = {0.f, radius + 0.02f, 0.f};
    if (name == "Gull") {
      thing->transform().localScale =
          glm::vec3(1.8f);  // seen across the water, not at arm's length
      gulls.push_back(thing);
    }
    ++i;
  }
  if (!gulls.empty()) {
    auto* some = floating->AddComponent<RandomHorseActivate>();
    some->Objects = gulls;
    some->random = 0.7f;
  }
}

void AddBoats(engine::Engine& e, const Place& place, const TerrainBuilder& terrain,
              engine::GameObject* parent) {
  const LocationLook& look = place.look;
  if (engine::GameObject* boat = place.boat.get()) {
    // Only a hint of swell under the angler's feet: the view itself stays steady.
    auto* rock = boat->AddComponent<BoatShaker>();
    rock->duration = 3.2f;
    rock->deltaYPos = 0.03f;
    rock->deltaRot = 1.2f;
  }
  if (!look.hasShore || look.isIce) return;
  // Tied up off the left bank, in view but out of the casting lane.
  for (float k = 0.f; k < 30.f; k += 1.5f) {
    const float x = -14.f - k * 0.5f, z = 22.f + k;
    if (terrain.ShoreDistance(x, z) > -4.f) continue;
    engine::GameObject* boat =
        MeshChild(e, "MooredBoat", parent, PropBuilder::Boat(), VertexColoured("MooredBoat"));
    // Riding higher than the angler's boat at sea: nothing cuts the lake's water out of its hull.
    boat->transform().localPosition = {x, 0.14f, z};
    boat->transform().SetLocalEulerAngles({0.f, 70.f, 0.f});
    auto* rock = boat->AddComponent<BoatShaker>();
    rock->duration = 2.6f;
    rock->deltaYPos = 0.06f;
    rock->deltaRot = 2.5f;
    return;
  }
}

void AddAnimals(engine::Engine& e, const Place& place, const TerrainBuilder& terrain,
                engine::Random& rng, engine::GameObject* parent) {
  const LocationLook& look = place.look;
  if (!look.hasShore) return;
  const Beast beast =
      look.id == LocationLook::kForest
          ? Beast{"Deer", 1.7f, {0.6f, 0.4f, 0.24f, 1.f}, {0.45f, 0.3f, 0.18f, 1.f}, true}
      : look.id == LocationLook::kWinter
          ? Beast{"Elk", 2.6f, {0.36f, 0.27f, 0.2f, 1.f}, {0.24f, 0.18f, 0.13f, 1.f}, true}
          : Beast{"Horse", 2.4f, {0.5f, 0.3f, 0.16f, 1.f}, {0.15f, 0.1f, 0.07f, 1.f}, false};
  engine::GameObject* animals = e.CreateGameObject("Animals", parent);
  auto material = VertexColoured(beast.name);
  auto mesh = Quadruped(beast);
  std::vector<engine::Ref<engine::GameObject>> herd;
  const int wanted = 4;
  for (int attempt = 0; attempt < 1200 && static_cast<int>(herd.size()) < wanted; ++attempt) {
    // On the banks to either side, near enough to make out; farther afield when the near
    // banks are too steep.
    const float side = attempt % 2 == 0 ? -1.f : 1.f;
    const float reach = attempt < 400 ? 1.f : 2.f;
    const float z = rng.Range(15.f, 60.f * reach);
    const float x = side * rng.Range(10.f, 0.7f * z);
    const float shore = terrain.ShoreDistance(x, z);
    if (shore < 3.f || shore > 20.f * reach) continue;
    const float d = 1.2f;
    const float slope = std::hypot(terrain.Height(x + d, z) - terrain.Height(x - d, z),
                                   terrain.Height(x, z + d) - terrain.Height(x, z - d)) /
                        (2.f * d);
    if (slope > 0.45f) continue;
    engine::GameObject* animal = MeshChild(e, std::string(beast.name) + std::to_string(herd.size()),
                                           animals, mesh, material);
    animal->transform().localPosition = {x, terrain.Height(x, z) - 0.05f, z};
    animal->transform().SetLocalEulerAngles({0.f, rng.Range(0.f, 360.f), 0.f});
    herd.push_back(animal);
  }
  auto* some = animals->AddComponent<RandomHorseActivate>();
  some->Objects = herd;
  some->random = 0.6f;
}

void RandomiseIslands(const Place& place) {
  engine::GameObject* props = place.props.get();
  engine::Transform* islands = props ? props->transform().Find("Islands") : nullptr;
  if (!islands) return;
  auto* shuffle = islands->gameObject().AddComponent<RandomizeIslands>();
  for (engine::Transform* island : islands->children())
    shuffle->islands.push_back(&island->gameObject());
  // The sea keeps most of its skyline; the lake's single island is there two visits in three.
  shuffle->chance = place.look.hasShore ? 0.67f : 0.75f;
}

}  // namespace

void Dressing::DressPlace(const Place& place, engine::GameObject* current) {
  engine::GameObject* root = place.root.get();
  if (!root) return;
  engine::Engine& e = root->engine();
  const TerrainBuilder terrain(place.look, place.seed);
  // Its own sequence, so that the world's other props stay where they were.
  engine::Random rng(place.seed * 2654435761u + 97u);
  engine::GameObject* dressing = e.CreateGameObject("Dressing", root);
  AddFloating(e, place, terrain, rng, current, dressing);
  AddBoats(e, place, terrain, dressing);
  AddAnimals(e, place, terrain, rng, dressing);
  RandomiseIslands(place);
}

void Dressing::ScaleAimMarker(engine::Engine& e) {
  engine::GameObject* marker = e.FindIncludingInactive("AimMarker");
  if (!marker) return;
  auto* scaler = marker->AddComponent<ScalerByDistance>();
  scaler->go = marker;
  // Half way to a constant size on screen: a far aim still reads as farther away.
  scaler->exponent = 0.5f;
}

}  // namespace scenes
