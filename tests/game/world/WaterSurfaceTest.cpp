#include "game/effects/WaterSurface.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "WorldFixture.h"

namespace {

using world_test::Built;

TEST(WaterSurface, WavesMoveWithGameTimeWithinTheirHeightAndStopWhenPaused) {
  Built b(0, 5);
  b.e.screen().presented = true;  // as in the window: headless runs leave the water still
  engine::GameObject* water = b.place.water.get();
  auto* surface = water->GetComponent<scenes::WaterSurface>();
  ASSERT_NE(surface, nullptr);
  const engine::Mesh& mesh = *water->GetComponent<engine::MeshRenderer>()->mesh;
  ASSERT_LT(mesh.vertexCount(), 1500u) << "cheap to move every frame";

  b.e.Step(0.5);
  const auto revision = mesh.revision();
  const auto before = mesh.positions;
  b.e.Step(0.5);
  EXPECT_GT(mesh.revision(), revision);
  EXPECT_NE(mesh.positions, before);
  float low = 0, high = 0;
  for (const glm::vec3& p : mesh.positions) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  EXPECT_LE(high, surface->waveHeight + 1e-5f);
  EXPECT_GE(low, -surface->waveHeight - 1e-5f);
  EXPECT_GT(high - low, surface->waveHeight * 0.5f) << "the waves show";

  // Paused: the water holds still and nothing is uploaded again.
  b.e.clock().SetTimeScale(0.f);
  const auto pausedRevision = mesh.revision();
  const auto still = mesh.positions;
  b.e.Step(0.5);
  b.e.Step(0.5);
  EXPECT_EQ(mesh.revision(), pausedRevision);
  EXPECT_EQ(mesh.positions, still);

  // A vertex's height is the surface's height there at that time.
  const double now = b.e.clock().time();
  for (std::size_t i = 0; i < mesh.positions.size(); i += 37)
    EXPECT_NEAR(mesh.positions[i].y,
                surface->HeightAt(mesh.positions[i].x, mesh.positions[i].z, now), 1e-5f);
}

TEST(WaterSurface, IceHoldsStill) {
  Built b(1, 5);
  engine::GameObject* ice = b.place.water.get();
  EXPECT_EQ(ice->GetComponent<scenes::WaterSurface>(), nullptr);
  const engine::Mesh& mesh = *ice->GetComponent<engine::MeshRenderer>()->mesh;
  const auto revision = mesh.revision();
  b.e.Step(0.5);
  b.e.Step(0.5);
  EXPECT_EQ(mesh.revision(), revision);
  // Cracks and holes lie on the sheet, just above it, never under.
  for (const glm::vec3& p : mesh.positions) {
    ASSERT_GE(p.y, 0.f);
    ASSERT_LE(p.y, 0.05f);
  }
}

}  // namespace
