#include "scenes/world/WaterBuilder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/PropBuilder.h"
#include "scenes/world/TerrainBuilder.h"
#include "game/effects/WaterSurface.h"
#include "scenes/world/WorldNoise.h"

namespace scenes {

namespace {

// Where the bobber usually lands: the grid is finest here.
constexpr float kCastFocusZ = TerrainBuilder::kShoreAhead + 12.f;

engine::Color Lerp(const engine::Color& a, const engine::Color& b, float t) {
  return a + (b - a) * t;
}

// Cracks wander from a start point, branching now and then; they are thin strips lying just
// above the ice so that they never flicker against it.
void AddCracks(engine::Mesh& mesh, const LocationLook& look, std::uint32_t seed) {
  engine::Random rng(seed ^ 0x1ce5eedu);
  const engine::Color dark{0.6f, 0.7f, 0.8f, 1};
  const engine::Color light{0.7f, 0.79f, 0.87f, 1};
  const float reach = look.lakeRadius * 1.4f;
  for (int i = 0; i < 30; ++i) {
    // Most cracks near the angler, where they can be seen.
    const float r = reach * std::pow(rng.Value(), 1.6f);
    const float a = rng.Range(0.f, glm::two_pi<float>());
    glm::vec2 p(r * std::cos(a), TerrainBuilder::kShoreAhead + 2.f + std::abs(r * std::sin(a)));
    float heading = rng.Range(0.f, glm::two_pi<float>());
    const int segments = rng.Range(8, 20);
    const float width = rng.Range(0.03f, 0.08f) * (1.f + r / 60.f);
    std::vector<glm::vec2> line{p};
    for (int s = 0; s < segments; ++s) {
      // Ice breaks in short jagged runs that keep a general direction.
      heading += rng.Range(-0.8f, 0.8f);
      const float wander = heading + 0.5f * std::sin(static_cast<float>(s) * 2.1f);
      p += glm::vec2(std::cos(wander), std::sin(wander)) * rng.Range(0.6f, 2.2f);
      line.push_back(p);
      if (rng.Value() < 0.15f && line.size() > 2) {
        std::vector<glm::vec2> branch{p};
        float bh = heading + (rng.Value() < 0.5f ? 1.f : -1.f) * rng.Range(0.6f, 1.3f);
        glm::vec2 q = p;
        for (int b = 0; b < 4; ++b) {
          bh += rng.Range(-0.7f, 0.7f);
          q += glm::vec2(std::cos(bh), std::sin(bh)) * rng.Range(0.5f, 1.6f);
          branch.push_back(q);
        }
        MeshShapes::AddStrip(mesh, branch, width * 0.6f, 0.015f, light);
      }
    }
    MeshShapes::AddStrip(mesh, line, width, 0.02f, dark);
  }
}

// A dark round hole with a rim of slush, as an ice angler would have cut.
void AddHole(engine::Mesh& mesh, const glm::vec2& at, float radius) {
  auto water = MeshShapes::Ring(0.f, radius, 14);
  auto rim = MeshShapes::Ring(radius, radius * 1.6f, 14);
  const glm::mat4 place = MeshShapes::Trs({at.x, 0.025f, at.y});
  MeshShapes::AppendColored(mesh, *water, {0.05f, 0.1f, 0.14f, 1}, place);
  MeshShapes::AppendColored(mesh, *rim, {0.9f, 0.93f, 0.96f, 1},
                            MeshShapes::Trs({at.x, 0.02f, at.y}));
}

// Where a ray from the origin along `dir` leaves the polygon (star-shaped round the origin).
float ReachOf(const std::vector<glm::vec2>& polygon, const glm::vec2& dir) {
  float best = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const glm::vec2 e = b - a;
    const float den = dir.x * e.y - dir.y * e.x;
    if (std::abs(den) < 1e-9f) continue;
    const float t = (a.x * e.y - a.y * e.x) / den;      // along the ray
    const float u = (a.x * dir.y - a.y * dir.x) / den;  // along the edge
    if (t > 0 && u >= 0 && u <= 1) best = std::max(best, t);
  }
  return best;
}

// The open sea round the boat: rings about the hull, the first one hugging its waterline, so
// that no water shows inside the boat; they spread out fast towards the horizon.
std::shared_ptr<engine::Mesh> SeaAroundBoat(float radius) {
  const std::vector<glm::vec2> waterline = PropBuilder::BoatWaterline();  // (x, z)
  const int directions = 48, rings = 22;
  auto m = std::make_shared<engine::Mesh>();
  for (int k = 0; k <= rings; ++k)
    for (int j = 0; j < directions; ++j) {
      const float a = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(directions);
      const glm::vec2 dir(std::cos(a), std::sin(a));
      const float inner = ReachOf(waterline, dir) + 0.06f;
      const float r = inner + (radius - inner) *
                                  std::pow(static_cast<float>(k) / static_cast<float>(rings), 2.2f);
      m->positions.emplace_back(dir.x * r, 0.f, dir.y * r);
    }
  const auto at = [&](int k, int j) {
    return static_cast<std::uint32_t>(k * directions + (j % directions));
  };
  for (int k = 0; k < rings; ++k)
    for (int j = 0; j < directions; ++j) {
      MeshShapes::AddTriangle(*m, at(k, j), at(k + 1, j), at(k + 1, j + 1), {0, 1, 0});
      MeshShapes::AddTriangle(*m, at(k, j), at(k + 1, j + 1), at(k, j + 1), {0, 1, 0});
    }
  m->normals.assign(m->positions.size(), glm::vec3(0, 1, 0));
  return m;
}

}  // namespace

std::shared_ptr<engine::Mesh> WaterBuilder::SurfaceMesh(const LocationLook& look,
                                                        std::uint32_t seed) {
  std::shared_ptr<engine::Mesh> mesh;
  if (look.hasBoat) {
    mesh = SeaAroundBoat(kSeaRadius);
  } else {
    // A lake's water reaches under the banks all round; the open sea runs out into the fog.
    const float half = look.hasShore ? 150.f : kSeaRadius;
    const float nearZ = look.hasShore ? -40.f : -half;
    const float farZ = look.hasShore ? 260.f : half;
    const int cells = look.hasShore ? 24 : 32;
    const float focusZ = look.hasShore ? kCastFocusZ : 0.f;
    const auto xs = MeshShapes::WarpedAxis(-half, half, 0.f, cells, 1.5f);
    const auto zs = MeshShapes::WarpedAxis(nearZ, farZ, focusZ, cells, 1.5f);
    mesh = MeshShapes::HeightGrid(xs, zs, [](float, float) { return 0.f; });
  }
  mesh->name = look.isIce ? "Ice" : "Water";
  if (!look.isIce) {
    mesh->SetColor(look.waterColor);
    return mesh;
  }
  // Clear black ice, milky ice and wind-blown snow, in patches.
  const WorldNoise noise(seed ^ 0x5a0du);
  const engine::Color clear{0.62f, 0.74f, 0.84f, 1};
  MeshShapes::Paint(*mesh, [&](const glm::vec3& p, const glm::vec3&) {
    const float n = 0.5f + 0.5f * noise.Fractal(p.x / 14.f, p.z / 14.f, 3);
    const float snow = std::clamp((n - 0.55f) * 3.f, 0.f, 1.f);
    const engine::Color ice = Lerp(clear, look.waterColor, std::clamp(n * 1.6f, 0.f, 1.f));
    return Lerp(ice, look.waterCrest, snow);
  });
  AddCracks(*mesh, look, seed);
  AddHole(*mesh, {2.5f, 9.f}, 0.35f);
  AddHole(*mesh, {-4.f, 15.f}, 0.35f);
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<engine::Material> WaterBuilder::SurfaceMaterial(const LocationLook& look) {
  // White: the water's colours are in its mesh (the waves repaint them).
  if (look.isIce) {
    auto ice = engine::Material::Create(engine::Material::kStandard, engine::colors::white);
    ice->name = "Ice";
    ice->smoothness = 0.75f;
    return ice;
  }
  auto water = engine::Material::Create(engine::Material::kWater, engine::colors::white);
  water->name = "Water";
  water->smoothness = 0.85f;
  return water;
}

engine::GameObject* WaterBuilder::Build(engine::Engine& engine, const LocationLook& look,
                                        std::uint32_t seed, engine::GameObject* parent,
                                        std::shared_ptr<engine::Material> material) {
  engine::GameObject* water = engine.CreateGameObject(kName, parent);
  water->tag = kTag;
  water->layer = engine::PhysicsWorld::kWaterLayer;
  auto* renderer = water->AddComponent<engine::MeshRenderer>();
  renderer->mesh = SurfaceMesh(look, seed);
  renderer->castShadows = false;
  renderer->material = material ? std::move(material) : SurfaceMaterial(look);
  if (!look.isIce) {
    auto* surface = water->AddComponent<WaterSurface>();
    surface->waveHeight = look.waveHeight;
    surface->waveLength = look.waveLength;
    surface->waveSpeed = look.waveSpeed;
    surface->baseColor = look.waterColor;
    surface->crestColor = look.waterCrest;
    surface->focus = {0.f, look.hasShore ? kCastFocusZ : 0.f};
    surface->fadeDistance = look.hasShore ? 140.f : 200.f;
    // The water lies still against the boat's sides, so that no wave climbs in over them.
    surface->calmRadius = look.hasBoat ? 6.f : 0.f;
    surface->windAngle = 0.4f + 0.8f * static_cast<float>(seed % 7) / 7.f;
  }
  // The bobber lands on it and the aim ray looks for it, ice or not.
  water->AddComponent<engine::PlaneCollider>();
  return water;
}

}  // namespace scenes
