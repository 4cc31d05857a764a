/*
 * Checks the generated fish models against the species catalog. MakeFishModel builds one model per
 * species index, taking name and weight from FishData, and the tests measure the mesh: its
 * enclosed volume must match the weight, and its bounds must give a plausible length. Templates
 * offers the same models as callables that the catalog hands to its species. Bad indices and an
 * absent catalog must be reported in the log without breaking the caller.
 */
#include "scenes/world/FishModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/catalog/FishData.h"
#include "scenes/world/MeshShapes.h"

namespace {

using scenes::FishModels;

TEST(FishModels, EverySpeciesGetsAModelWhoseSizeFollowsItsWeight) {
  engine::Engine e;
  FishData* catalog = e.CreateGameObject("FishData")->AddComponent<FishData>();
  // Stops the test on a mismatch, because the loops below index Fishes by species number up to
  // kSpeciesCount.
  ASSERT_EQ(static_cast<int>(catalog->Fishes.size()), FishModels::kSpeciesCount);
  engine::GameObject* anchor = e.CreateGameObject("Anchor");

  std::vector<float> volumes(FishModels::kSpeciesCount);
  for (int i = 0; i < FishModels::kSpeciesCount; ++i) {
    const Fish& fish = catalog->Fishes[static_cast<std::size_t>(i)];
    engine::GameObject* model = scenes::MakeFishModel(e, i, anchor);
    ASSERT_NE(model, nullptr) << fish.name;
    EXPECT_EQ(model->name(), fish.name);
    EXPECT_EQ(model->transform().parent(), &anchor->transform());
    const auto* r = model->GetComponent<engine::MeshRenderer>();
    // Fatal on purpose, since the mesh is dereferenced right after.
    ASSERT_TRUE(r && r->mesh && r->material);
    const engine::Mesh& mesh = *r->mesh;
    ASSERT_TRUE(mesh.IsValid()) << fish.name;
    EXPECT_EQ(mesh.normals.size(), mesh.vertexCount());
    EXPECT_EQ(mesh.colors.size(), mesh.vertexCount());
    EXPECT_LT(mesh.triangleCount(), 4000u) << fish.name;
    // As much water as the fish weighs; a positive volume also says the skin faces out.
    volumes[static_cast<std::size_t>(i)] = scenes::MeshShapes::EnclosedVolume(mesh);
    // The volume is the minimum weight divided by 1000, within 1%: a fish of 1.3 must enclose
    // about 0.0013.
    EXPECT_NEAR(volumes[static_cast<std::size_t>(i)], fish.minWeight / 1000.f,
                fish.minWeight / 1000.f * 0.01f)
        << fish.name;
    // Head along +Z, a fish's length from tail to snout.
    const auto bounds = mesh.bounds();
    // Only the z extent is held to a range, since that is where the length lies; x is checked for
    // being centred, with slack that grows with the length.
    EXPECT_GT(bounds.size().z, 0.25f) << fish.name;
    EXPECT_LT(bounds.size().z, 4.f) << fish.name;
    EXPECT_NEAR(bounds.center().x, 0.f, 0.1f * bounds.size().z) << fish.name;
  }
  // Heavier species never look smaller, whatever their catalog order (the ling is lighter
  // than the species before it).
  std::vector<int> byWeight(FishModels::kSpeciesCount);
  // Sorts species indices rather than the fish, so that each index still finds its entry in
  // volumes.
  std::iota(byWeight.begin(), byWeight.end(), 0);
  std::sort(byWeight.begin(), byWeight.end(), [&](int a, int b) {
    return catalog->Fishes[static_cast<std::size_t>(a)].minWeight <
           catalog->Fishes[static_cast<std::size_t>(b)].minWeight;
  });
  // Starts at 1 because each species is compared with the next lighter one. The comparison is
  // strict, so two models of equal volume fail.
  for (std::size_t k = 1; k < byWeight.size(); ++k)
    EXPECT_GT(volumes[static_cast<std::size_t>(byWeight[k])],
              volumes[static_cast<std::size_t>(byWeight[k - 1])]);
}

TEST(FishModels, TemplatesFillTheCatalogsModelSlots) {
  engine::Engine e;
  engine::GameObject* holder = e.CreateGameObject("FishData");
  // The holder sleeps while fishModels is filled, because the catalog takes the templates when it
  // wakes; set later, they would miss that moment.
  holder->SetActive(false);
  FishData* catalog = holder->AddComponent<FishData>();
  catalog->fishModels = FishModels::Templates(e);
  holder->SetActive(true);  // wakes: the catalog takes the templates into its species
  ASSERT_EQ(catalog->Fishes.size(), static_cast<std::size_t>(FishModels::kSpeciesCount));
  engine::GameObject* parent = e.CreateGameObject("Bobber");
  for (const Fish& fish : catalog->Fishes) {
    // The slot is a callable that may be empty, so it is tested before it is called with the
    // parent for the new model.
    ASSERT_TRUE(fish.model) << fish.name;
    engine::GameObject* made = fish.model(parent);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), fish.name);
  }
  // Each call makes its own model (the match destroys the last one).
  EXPECT_NE(catalog->Fishes[3].model(parent), catalog->Fishes[3].model(parent));
}

TEST(FishModels, UnknownSpeciesAndAMissingCatalogAreReported) {
  engine::Engine e;
  auto log = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(log);
  EXPECT_EQ(scenes::MakeFishModel(e, -1, nullptr), nullptr);
  // kSpeciesCount is the first index past the end, so together with -1 it covers both edges of the
  // range.
  EXPECT_EQ(scenes::MakeFishModel(e, FishModels::kSpeciesCount, nullptr), nullptr);
  EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2u);
  // Placed after the count, so anything this call might log cannot disturb the two warnings
  // expected from the calls above.
  EXPECT_EQ(FishModels::BuildMesh(20, 1.f), nullptr);

  log->Clear();
  // A valid species with no catalog to give its weight: a model is still made, sized by
  // kFallbackWeight, and the warning is the only sign of it.
  engine::GameObject* fish = scenes::MakeFishModel(e, 5, nullptr);
  ASSERT_NE(fish, nullptr);
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "no fish catalog"));
  EXPECT_NEAR(scenes::MeshShapes::EnclosedVolume(*fish->GetComponent<engine::MeshRenderer>()->mesh),
              FishModels::kFallbackWeight / 1000.f, 1e-4f);
}

}  // namespace
