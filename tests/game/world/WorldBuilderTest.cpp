#include "scenes/world/WorldBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/render/Light.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"
#include "scenes/world/MeshShapes.h"
#include "scenes/world/PropBuilder.h"
#include "scenes/world/TerrainBuilder.h"
#include "WorldFixture.h"

namespace {

using world_test::Built;

constexpr std::size_t kTriangleBudget = 60000;

class EachLocation : public ::testing::TestWithParam<int> {};

TEST_P(EachLocation, BuildsCleanlyWithWhatTheMatchLooksFor) {
  Built b(GetParam(), 7);
  EXPECT_EQ(b.log->Count(engine::LogLevel::Warning), 0u);
  EXPECT_EQ(b.log->Count(engine::LogLevel::Error), 0u);
  ASSERT_TRUE(b.world.root);
  EXPECT_EQ(b.place.look.id, GetParam());

  engine::GameObject* water = b.Find("Water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(b.place.water.get(), water);
  EXPECT_TRUE(water->CompareTag("Water"));
  EXPECT_EQ(water->layer, b.e.System<engine::PhysicsWorld>().NameToLayer("Water"));
  EXPECT_NE(water->GetComponent<engine::PlaneCollider>(), nullptr);

  // Rain and snow are there for the weather to turn up, and both start off.
  ASSERT_TRUE(b.world.rain && b.world.snow);
  EXPECT_EQ(b.world.rain->gameObject(), b.e.Find("World/Rain"));
  EXPECT_EQ(b.world.snow->gameObject(), b.e.Find("World/Snow"));
  EXPECT_EQ(b.world.rain->kind(), engine::PrecipitationEffect::Kind::Rain);
  EXPECT_EQ(b.world.snow->kind(), engine::PrecipitationEffect::Kind::Snow);
  EXPECT_FLOAT_EQ(b.world.rain->intensity(), 0.f);
  EXPECT_FLOAT_EQ(b.world.snow->intensity(), 0.f);

  ASSERT_TRUE(b.world.sun);
  EXPECT_LT(b.world.sun->direction().y, -0.2f) << "the sun shines down";
  const auto& rs = b.e.System<engine::RenderSettings>();
  ASSERT_TRUE(rs.skybox);
  EXPECT_EQ(rs.skybox->color, b.place.look.skyTop);
  EXPECT_EQ(rs.skybox->horizonColor, b.place.look.skyHorizon);
  EXPECT_TRUE(rs.fog);
  EXPECT_LT(rs.fogStart, rs.fogEnd);

  const auto renderers = b.Renderers();
  ASSERT_GE(renderers.size(), 3u);
  for (const engine::MeshRenderer* r : renderers) {
    ASSERT_TRUE(r->mesh && r->material) << r->gameObject()->Path();
    EXPECT_TRUE(r->mesh->IsValid()) << r->gameObject()->Path();
    EXPECT_GT(r->mesh->triangleCount(), 0u) << r->gameObject()->Path();
    EXPECT_EQ(r->mesh->normals.size(), r->mesh->positions.size()) << r->gameObject()->Path();
    EXPECT_EQ(r->mesh->colors.size(), r->mesh->positions.size()) << r->gameObject()->Path();
    // A NaN corner silently drops every triangle that uses it: the shape draws with holes.
    const auto broken =
        std::count_if(r->mesh->positions.begin(), r->mesh->positions.end(), [](const glm::vec3& v) {
          return !std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z);
        });
    EXPECT_EQ(broken, 0) << r->gameObject()->Path();
  }
  const std::size_t triangles = scenes::MeshShapes::TriangleCount(*b.world.root);
  EXPECT_LT(triangles, kTriangleBudget);
  std::cout << "[ location " << b.place.look.name << " ] " << triangles << " triangles\n";

  // The front end finds it all to draw.
  b.e.Step(1.0 / 60);
  const auto scene = engine::RenderScene::Collect(b.e);
  EXPECT_EQ(scene.meshes.size(), renderers.size());
  EXPECT_EQ(scene.lights.size(), 1u);
}

TEST_P(EachLocation, TheAimFindsOpenWaterAheadAndNothingStandsInTheWay) {
  Built b(GetParam(), 11);
  const glm::vec3 feet = b.anglerPosition;
  const glm::vec3 eye = feet + glm::vec3(0.f, 1.6f, 0.f);
  auto& physics = b.e.System<engine::PhysicsWorld>();
  const scenes::TerrainBuilder terrain(b.place.look, 11);
  for (float ahead : {8.f, 20.f, 33.f}) {
    engine::RaycastHit hit;
    const engine::Ray ray(eye, glm::vec3(0.f, 0.f, ahead) - eye);
    ASSERT_TRUE(physics.Raycast(ray, hit, 35.f, physics.GetMask("Water"))) << ahead;
    EXPECT_EQ(hit.gameObject(), b.place.water.get());
    EXPECT_NEAR(hit.point.y, 0.f, 1e-3f);
    // The ground there is under the water, so the bobber lands on water that shows.
    EXPECT_LT(terrain.Height(0.f, ahead), -0.3f) << ahead;
  }
  EXPECT_GE(feet.y, b.place.look.hasBoat ? -0.2f : 0.5f) << "dry feet";

  // No tree, rock or reed between the angler and the water in front.
  for (const char* kind : {"Props/Trees", "Props/Rocks", "Props/Reeds"}) {
    engine::GameObject* o = b.Find(kind);
    if (!o) continue;
    const auto& mesh = *o->GetComponent<engine::MeshRenderer>()->mesh;
    for (const glm::vec3& p : mesh.positions)
      ASSERT_FALSE(std::abs(p.x) < 4.f && p.z > 1.f && p.z < 40.f && p.y > -0.5f)
          << kind << " at " << p.x << ", " << p.y << ", " << p.z;
  }
}

INSTANTIATE_TEST_SUITE_P(Locations, EachLocation, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return std::string(scenes::LocationLook::ForLocation(param.param).name);
                         });

TEST(WorldBuilder, LocationsLookDifferentAndCarryTheirOwnDressing) {
  Built lake(0, 3), winter(1, 3), forest(2, 3), boat(3, 3);
  EXPECT_FALSE(lake.place.look.isIce);
  EXPECT_TRUE(winter.place.look.isIce);
  EXPECT_TRUE(winter.Record().isWaterIce);
  EXPECT_FALSE(winter.Record().waterMaterial->IsTransparent()) << "ice hides what is under it";
  EXPECT_TRUE(lake.Record().waterMaterial->IsTransparent());
  EXPECT_GT(forest.place.look.fogDensity, lake.place.look.fogDensity);

  // Only the sea has a boat, and no shore: the ground is the sea bed, far under the angler.
  EXPECT_TRUE(boat.place.boat);
  EXPECT_FALSE(lake.place.boat);
  EXPECT_EQ(boat.Find("Props/Trees"), nullptr);
  const auto seaBed = boat.place.terrain->GetComponent<engine::MeshRenderer>()->mesh->bounds();
  EXPECT_LT(seaBed.max.y, -5.f);
  EXPECT_NE(boat.Find("Props/Islands/Island"), nullptr);

  // The forest is the wooded one.
  const auto trees = [](const Built& b) {
    return b.Find("Props/Trees")->GetComponent<engine::MeshRenderer>()->mesh->triangleCount();
  };
  EXPECT_GT(trees(forest), trees(lake));

  // The look record points at the built place and its materials.
  EXPECT_EQ(lake.Record().terrainGO.get(), lake.place.root.get());
  EXPECT_EQ(lake.Record().dirtMaterial,
            lake.place.terrain->GetComponent<engine::MeshRenderer>()->material);
  EXPECT_EQ(lake.Record().waterMaterial,
            lake.place.water->GetComponent<engine::MeshRenderer>()->material);
}

bool Inside(const std::vector<glm::vec2>& polygon, const glm::vec2& p) {
  bool in = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const glm::vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

TEST(WorldBuilder, NoSeaShowsInsideTheBoatAndNoWaveClimbsIn) {
  Built b(scenes::LocationLook::kBoat, 9);
  const std::vector<glm::vec2> waterline = scenes::PropBuilder::BoatWaterline();
  ASSERT_GE(waterline.size(), 10u);
  EXPECT_TRUE(Inside(waterline, {0.f, 0.f})) << "the angler stands inside the hull";
  b.e.Step(0.7);
  b.e.Step(0.7);
  const engine::Mesh& sea = *b.place.water->GetComponent<engine::MeshRenderer>()->mesh;
  for (std::size_t i = 0; i + 2 < sea.indices.size(); i += 3) {
    const glm::vec3 c = (sea.positions[sea.indices[i]] + sea.positions[sea.indices[i + 1]] +
                         sea.positions[sea.indices[i + 2]]) /
                        3.f;
    ASSERT_FALSE(Inside(waterline, {c.x, c.z}))
        << "water inside the hull at " << c.x << ", " << c.z;
  }
  for (const glm::vec3& p : sea.positions) {
    ASSERT_FALSE(Inside(waterline, {p.x, p.z}));
    if (glm::length(glm::vec2(p.x, p.z)) < 3.f) {
      ASSERT_LT(std::abs(p.y), 0.03f) << "calm against the hull";
    }
  }
}

TEST(WorldBuilder, TheSameSeedBuildsTheSameWorldAndAnotherSeedAnother) {
  const auto meshOf = [](const Built& b, const char* path) {
    return b.Find(path)->GetComponent<engine::MeshRenderer>()->mesh;
  };
  for (int location : {0, 3}) {
    Built a(location, 42), again(location, 42), other(location, 43);
    for (const char* path : {"Terrain", "Props/Islands/Island"}) {
      EXPECT_EQ(meshOf(a, path)->positions, meshOf(again, path)->positions) << path;
      EXPECT_EQ(meshOf(a, path)->colors, meshOf(again, path)->colors) << path;
    }
    EXPECT_EQ(a.Find("Props/Islands/Island")->transform().localPosition,
              again.Find("Props/Islands/Island")->transform().localPosition);
    EXPECT_NE(meshOf(a, "Props/Islands/Island")->positions,
              meshOf(other, "Props/Islands/Island")->positions);
  }
  Built a(2, 42), again(2, 42), other(2, 43);
  EXPECT_EQ(a.Find("Props/Trees")->GetComponent<engine::MeshRenderer>()->mesh->positions,
            again.Find("Props/Trees")->GetComponent<engine::MeshRenderer>()->mesh->positions);
  EXPECT_NE(meshOf(a, "Terrain")->positions, meshOf(other, "Terrain")->positions);
  // Building a world draws nothing from the game's own random sequence.
  EXPECT_EQ(a.e.random().Range(0, 1 << 30), engine::Engine().random().Range(0, 1 << 30));
}

}  // namespace
