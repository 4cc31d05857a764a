#include "scenes/world/TerrainBuilder.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include "scenes/world/MeshShapes.h"

namespace scenes {

namespace {

float SmoothStep(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.f, 1.f);
  return t * t * (3.f - 2.f * t);
}

engine::Color Mix(const engine::Color& a, const engine::Color& b, float t) {
  return a + (b - a) * std::clamp(t, 0.f, 1.f);
}

engine::Color Shade(const engine::Color& c, float factor) {
  return {std::clamp(c.r * factor, 0.f, 1.f), std::clamp(c.g * factor, 0.f, 1.f),
          std::clamp(c.b * factor, 0.f, 1.f), c.a};
}

}  // namespace

TerrainBuilder::TerrainBuilder(const LocationLook& look, std::uint32_t seed)
    : look_(look), noise_(seed * 2654435761u + 11u), detail_(seed * 40503u + 7u) {
  lakeCenter_ = {0.f, look_.lakeRadius + kShoreAhead};
}

// At sea the bed reaches a little past the water's edge, far out in the fog.
float TerrainBuilder::halfWidth() const { return look_.hasShore ? 330.f : 640.f; }
float TerrainBuilder::nearZ() const { return look_.hasShore ? -200.f : -640.f; }
float TerrainBuilder::farZ() const { return look_.hasShore ? 460.f : 640.f; }

float TerrainBuilder::ShoreRadius(float angle) const {
  // Noise sampled around a circle is periodic, so the shoreline closes on itself.
  const float wobble =
      0.13f * noise_.Value(2.2f * std::cos(angle) + 40.f, 2.2f * std::sin(angle) + 40.f) +
      0.05f * noise_.Value(5.f * std::cos(angle) - 20.f, 5.f * std::sin(angle) - 20.f);
  // Straight ahead of the angler the shore stays where the rig expects the water.
  const float toAngler =
      std::abs(std::remainder(angle + glm::half_pi<float>(), glm::two_pi<float>()));
  const float keep = SmoothStep(0.15f, 0.8f, toAngler);
  return look_.lakeRadius * (1.f + wobble * keep);
}

float TerrainBuilder::ShoreDistance(float x, float z) const {
  if (!look_.hasShore) return -1e4f;
  const glm::vec2 d = glm::vec2(x, z) - lakeCenter_;
  const float angle = std::atan2(d.y, d.x);
  return glm::length(d) - ShoreRadius(angle);
}

float TerrainBuilder::WoodlandMask(float x, float z) const {
  const float n = 0.5f + 0.5f * noise_.Fractal(x / 55.f + 300.f, z / 55.f - 300.f, 3);
  // Denser woods make more of the ground woodland.
  return SmoothStep(0.75f - 0.6f * look_.treeDensity, 0.95f - 0.5f * look_.treeDensity, n);
}

float TerrainBuilder::Height(float x, float z) const {
  if (!look_.hasShore) return kSeaBed + 2.5f * noise_.Fractal(x / 60.f, z / 60.f, 3);
  const float s = ShoreDistance(x, z);
  if (s < 0) {
    const float shelf = 0.3f * look_.lakeRadius;
    const float depth = kLakeDepth * SmoothStep(0.f, 1.f, -s / shelf);
    return -0.05f - depth * (0.85f + 0.15f * noise_.Value(x / 20.f, z / 20.f));
  }
  const float bank = 1.2f * SmoothStep(0.f, 5.f, s);
  const float rolling =
      1.5f * SmoothStep(3.f, 25.f, s) * (0.5f + 0.5f * detail_.Fractal(x / 18.f, z / 18.f, 3));
  const float hills =
      look_.hillHeight * SmoothStep(18.f, 170.f, s) *
      (0.3f + 0.7f * (0.5f + 0.5f * noise_.Fractal(x / 90.f - 50.f, z / 90.f + 50.f, 4)));
  float h = bank + rolling + hills;
  // A level spot to stand on.
  const float stand = 1.f - SmoothStep(1.5f, 4.f, std::sqrt(x * x + z * z));
  return h + (kAnglerGround - h) * stand;
}

engine::Color TerrainBuilder::ColorAt(const glm::vec3& p, const glm::vec3& n) const {
  const TerrainPalette& pal = look_.palette;
  const float mottle = 1.f + 0.12f * detail_.Fractal(p.x / 6.f, p.z / 6.f, 2);
  if (p.y < -0.02f) {
    const float depth = SmoothStep(0.f, look_.hasShore ? kLakeDepth : -kSeaBed, -p.y);
    return Shade(pal.lakeBed, (1.f - 0.55f * depth) * mottle);
  }
  const float slope = 1.f - std::clamp(n.y, 0.f, 1.f);
  const float s = ShoreDistance(p.x, p.z);
  engine::Color c = Mix(pal.grass, pal.forestFloor, WoodlandMask(p.x, p.z));
  // Meadows are never one green: drier, paler patches come and go.
  const float dry =
      SmoothStep(0.1f, 0.7f, detail_.Fractal(p.x / 35.f + 70.f, p.z / 35.f - 70.f, 2));
  c = Mix(c, Mix(c, look_.palette.sand, 0.45f), dry * 0.6f);
  // The strip the water washes.
  c = Mix(c, pal.sand, 1.f - SmoothStep(1.5f, 5.f, s + 2.f * detail_.Value(p.x / 4.f, p.z / 4.f)));
  // Bare rock where it is too steep to hold soil (and snow), and on the high tops.
  const float high = look_.hillHeight > 0 ? SmoothStep(0.55f, 0.9f, p.y / look_.hillHeight) : 0.f;
  c = Mix(c, pal.rock, std::max(SmoothStep(0.28f, 0.5f, slope), 0.6f * high));
  if (look_.isIce || look_.hillHeight > 30)
    c = Mix(c, pal.snow, SmoothStep(0.7f, 0.95f, p.y / look_.hillHeight) * 0.9f);
  return Shade(c, mottle);
}

std::shared_ptr<engine::Mesh> TerrainBuilder::BuildMesh() const {
  const int cells = look_.hasShore ? 96 : 36;
  const std::vector<float> xs = MeshShapes::WarpedAxis(-halfWidth(), halfWidth(), 0.f, cells, 1.5f);
  const std::vector<float> zs = MeshShapes::WarpedAxis(nearZ(), farZ(), 0.f, cells, 1.5f);
  auto mesh = MeshShapes::HeightGrid(xs, zs, [this](float x, float z) { return Height(x, z); });
  mesh->name = std::string("Terrain_") + look_.name;
  for (std::size_t i = 0; i < mesh->positions.size(); ++i)
    mesh->colors[i] = ColorAt(mesh->positions[i], mesh->normals[i]);
  mesh->MarkChanged();
  return mesh;
}

}  // namespace scenes
