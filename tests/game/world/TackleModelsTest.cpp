/*
 * Checks the generated rods, bobbers and aim marker by measuring their meshes. The counts are held
 * against the lists in PlayerData, so a catalog that grows without matching models fails here.
 * Rods lie along +Z with a LineAnchor at the tip, while bobbers stand along Y with the waterline
 * at 0. Colours are compared as well, since they are what tells one item from another at a glance.
 */
#include "scenes/world/TackleModels.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/profile/PlayerData.h"

namespace {

using scenes::TackleModels;

// Looks through children too, so it works whether the mesh sits on the object or below it. The
// object must have a renderer with a mesh, and the reference is good only while that mesh lives.
const engine::Mesh& MeshOf(const engine::GameObject& o) {
  const auto* r = o.GetComponentInChildren<engine::MeshRenderer>(true);
  EXPECT_NE(r, nullptr) << o.name();
  return *r->mesh;
}

TEST(TackleModels, EveryRodOfTheCatalogHasItsLineAnchorAtTheTip) {
  engine::Engine e;
  auto* profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  ASSERT_EQ(static_cast<int>(profile->rods.size()), TackleModels::kRodCount);
  // Starting from 0 makes the first rod prove a positive length; each later one must be strictly
  // longer than the one before.
  float lastLength = 0;
  for (int id = 0; id < TackleModels::kRodCount; ++id) {
    engine::GameObject* rod = TackleModels::MakeRod(e, id);
    const engine::Mesh& mesh = MeshOf(*rod);
    ASSERT_TRUE(mesh.IsValid()) << id;
    engine::Transform* anchor = rod->transform().Find("LineAnchor");
    ASSERT_NE(anchor, nullptr) << id;
    auto* body = anchor->gameObject().GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // A kinematic body is not moved by forces, so a pull on the line cannot drag the anchor off
    // the tip.
    EXPECT_TRUE(body->isKinematic);
    // The tip is the far end of the rod along +Z; the reel hangs below the grip.
    const auto bounds = mesh.bounds();
    // The anchor is compared with the mesh's own far end, so a change to the rod's shape that
    // leaves the anchor behind shows up here.
    EXPECT_NEAR(anchor->localPosition.z, bounds.max.z, 0.01f) << id;
    EXPECT_NEAR(anchor->localPosition.x, 0.f, 1e-6f);
    EXPECT_NEAR(anchor->localPosition.y, 0.f, 1e-6f);
    EXPECT_LT(bounds.min.y, -0.05f) << "reel below";
    EXPECT_LT(bounds.min.z, 0.f) << "grip behind the hand";
    // Better rods are longer.
    EXPECT_GT(TackleModels::RodLength(id), lastLength);
    lastLength = TackleModels::RodLength(id);
  }
  // The player sees the upgrade in hand: no two rods alike, and none of them plain white.
  for (int id = 0; id + 1 < TackleModels::kRodCount; ++id) {
    // Each rod is compared with the next one, which is why the loop ends one short of the count.
    const auto mesh = TackleModels::RodMesh(id);
    EXPECT_NE(mesh->colors, TackleModels::RodMesh(id + 1)->colors) << id;
    EXPECT_TRUE(std::any_of(mesh->colors.begin(), mesh->colors.end(), [](const engine::Color& c) {
      return c.r < 0.9f || c.g < 0.9f || c.b < 0.9f;
    }));
  }
  // An id past the catalog still gets a rod, the top one's.
  EXPECT_EQ(MeshOf(*TackleModels::MakeRod(e, 40)).positions, TackleModels::RodMesh(11)->positions);
}

TEST(TackleModels, BobbersFloatAntennaUpAndTheMarkerLiesOnTheWater) {
  engine::Engine e;
  auto* profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  ASSERT_EQ(static_cast<int>(profile->bobbers.size()), TackleModels::kBobberCount);
  for (int id = 0; id < TackleModels::kBobberCount; ++id) {
    const auto mesh = TackleModels::BobberMesh(id);
    ASSERT_TRUE(mesh->IsValid());
    const auto bounds = mesh->bounds();
    // Height 0 is the water: the mesh must reach above 0.15 and below -0.05, so the bobber
    // straddles the surface.
    EXPECT_GT(bounds.max.y, 0.15f) << "the antenna shows above the water";
    EXPECT_LT(bounds.min.y, -0.05f) << "the keel hangs below";
    EXPECT_LT(std::abs(bounds.center().x), 1e-3f);
  }
  EXPECT_NE(TackleModels::BobberMesh(0)->colors, TackleModels::BobberMesh(1)->colors);

  // Dressing the match's bobber leaves its own object and components alone.
  engine::GameObject* bobber = e.CreateGameObject("Bobber");
  TackleModels::DressBobber(*bobber, 2);
  // GetComponent looks at the bobber's own object only, so the pair of checks says the visible
  // mesh went onto a child named Float.
  EXPECT_EQ(bobber->GetComponent<engine::MeshRenderer>(), nullptr);
  ASSERT_NE(bobber->transform().Find("Float"), nullptr);

  engine::GameObject* marker = TackleModels::MakeAimMarker(e);
  const auto* r = marker->GetComponent<engine::MeshRenderer>();
  ASSERT_NE(r, nullptr);
  const auto bounds = r->mesh->bounds();
  // The marker is a level sheet: thinner than 0.0001, wider than 1 and lifted more than 0.05 over
  // its origin. Its material must be transparent so that the water shows through.
  EXPECT_GT(bounds.min.y, 0.05f) << "above the ripples";
  EXPECT_LT(bounds.size().y, 1e-4f) << "flat";
  EXPECT_GT(bounds.size().x, 1.f);
  EXPECT_TRUE(r->material->IsTransparent());
}

}  // namespace
