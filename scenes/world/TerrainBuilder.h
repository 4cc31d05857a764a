#pragma once
// The ground of a location as one heightfield: a roughly round lake with the angler on its
// near shore at the origin, looking along +Z across the water, hills rising beyond the far
// banks; at sea, a sea bed well below the surface and no shore at all. The grid is finest
// where the angler stands and coarsens towards the horizon, so the near bank looks smooth
// and the whole stays cheap to draw. Colours come from the location's palette by height,
// slope and a woodland mask that the tree scattering shares.

#include <cstdint>
#include <memory>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"
#include "scenes/world/LocationLook.h"
#include "scenes/world/WorldNoise.h"

namespace scenes {

class TerrainBuilder {
 public:
  static constexpr float kAnglerGround = 1.f;  // height of the ground the angler stands on
  static constexpr float kShoreAhead = 3.f;    // the water's edge, straight ahead of the angler
  static constexpr float kSeaBed = -12.f;      // depth of the sea bed at the boat location
  static constexpr float kLakeDepth = 7.f;     // depth in the middle of a lake

  TerrainBuilder(const LocationLook& look, std::uint32_t seed);

  // Ground height at a point of the XZ plane (water level is 0).
  float Height(float x, float z) const;
  // Metres from the shoreline: positive on land, negative out on the water (at sea, always
  // negative).
  float ShoreDistance(float x, float z) const;
  // 0 open ground .. 1 deep woods; trees are scattered where it is high.
  float WoodlandMask(float x, float z) const;
  // Colour of the ground at a point with the given surface normal.
  engine::Color ColorAt(const glm::vec3& position, const glm::vec3& normal) const;

  glm::vec2 lakeCenter() const { return lakeCenter_; }
  const LocationLook& look() const { return look_; }

  // The ground mesh, coloured, with normals.
  std::shared_ptr<engine::Mesh> BuildMesh() const;

  // Extent of the ground (x from -halfWidth to halfWidth, z from nearZ to farZ).
  float halfWidth() const;
  float nearZ() const;
  float farZ() const;

 private:
  float ShoreRadius(float angle) const;

  LocationLook look_;
  WorldNoise noise_;
  WorldNoise detail_;
  glm::vec2 lakeCenter_{0.f};
};

}  // namespace scenes
