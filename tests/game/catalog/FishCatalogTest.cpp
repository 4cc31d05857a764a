/*
 * Checks the fish catalog component: its 20 species and chance tables, its single live instance,
 * the optional model makers and the caught flag kept in the preference store. Species are
 * addressed by their index in Fishes, so their order is part of what is tested, while the saved
 * flag is keyed by species name.
 */
#include "game/match/catalog/FishData.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "support/TempDir.h"

namespace {

// The object is active, so the catalog is filled as soon as the component is added and callers
// read it without a step. The engine owns the result.
FishData* MakeCatalog(engine::Engine& e) {
  return e.CreateGameObject("FishData")->AddComponent<FishData>();
}

}  // namespace

// Spot checks at the ends of the list and beside steps in the tables: line row 1 falls from 1 at
// index 5 to 0.6 at index 6, so a row shifted by one place fails.
TEST(FishData, CatalogAndChanceTablesKeepTheirIds) {
  engine::Engine e;
  FishData* data = MakeCatalog(e);
  ASSERT_EQ(FishData::instance.get(), data);
  ASSERT_EQ(data->Fishes.size(), 20u);
  EXPECT_EQ(data->Fishes[0].name, "Ruffe");
  EXPECT_EQ(data->Fishes[0].cost, 30);
  EXPECT_EQ(data->Fishes[3].name, "Northern_pike");
  EXPECT_FLOAT_EQ(data->Fishes[10].minWeight, 11.7f);  // lighter than the species before it
  EXPECT_EQ(data->Fishes[13].name, "Footbalfish");
  EXPECT_EQ(data->Fishes[19].name, "Halibut_atlantic");
  EXPECT_FLOAT_EQ(data->Fishes[19].maxWeight, 32.5f);
  EXPECT_EQ(data->Fishes[19].cost, 145);
  for (const Fish& f : data->Fishes) EXPECT_FALSE(f.isCathed) << f.name;

  EXPECT_FLOAT_EQ(data->chanceToFish[0][0], 0.5f);
  EXPECT_FLOAT_EQ(data->chanceToFish[5][6], 0.35f);
  EXPECT_FLOAT_EQ(data->chanceToFish[8][12], 0.5f);
  EXPECT_FLOAT_EQ(data->chanceToFish[8][13], 0.f);
  EXPECT_FLOAT_EQ(data->chanceToFish[9][15], 0.1f);
  EXPECT_FLOAT_EQ(data->chanceToFish[10][16], 0.8f);
  EXPECT_FLOAT_EQ(data->chanceToFish[11][18], 0.7f);
  EXPECT_FLOAT_EQ(data->chanceToFishLines[0][10], 0.f);
  EXPECT_FLOAT_EQ(data->chanceToFishLines[1][5], 1.f);
  EXPECT_FLOAT_EQ(data->chanceToFishLines[1][6], 0.6f);
  EXPECT_FLOAT_EQ(data->chanceToFishLines[3][16], 0.8f);
  EXPECT_FLOAT_EQ(data->chanceToFishHooks[1][13], 0.2f);
  EXPECT_FLOAT_EQ(data->chanceToFishHooks[2][14], 0.6f);
  EXPECT_FLOAT_EQ(data->chanceToFishHooks[3][16], 1.f);
  EXPECT_FLOAT_EQ(data->chanceToFishHooks[3][17], 0.7f);
}

TEST(FishData, ALaterCopyRemovesItself) {
  engine::Engine e;
  FishData* first = MakeCatalog(e);
  FishData* copy = MakeCatalog(e);
  e.Step(1.0 / 60);
  EXPECT_EQ(FishData::instance.get(), first);
  EXPECT_EQ(e.FindObjectsOfType<FishData>().size(), 1u);
  // The copy may be destroyed by now, so its address is compared but not followed.
  EXPECT_NE(e.FindObjectOfType<FishData>(), copy);
}

TEST(FishData, ASceneWithFewerModelsGivesTheRestNone) {
  engine::Engine e;
  engine::GameObject* object = e.CreateGameObject("FishData");
  // Kept inactive so that fishModels is in place before the catalog wakes and hands the makers out
  // to its entries.
  object->SetActive(false);
  auto* data = object->AddComponent<FishData>();
  int made = 0;
  data->fishModels = {[&](engine::GameObject*) -> engine::GameObject* {
    ++made;
    return nullptr;
  }};
  object->SetActive(true);
  ASSERT_TRUE(data->Fishes[0].model);
  // The maker returns null, so the counter is what proves that entry 0 holds this very function.
  data->Fishes[0].model(nullptr);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(data->Fishes[1].model);
}

TEST(FishData, TheCaughtFlagSurvivesARestart) {
  const testsupport::TempDir dir;
  // Both engines open this one file. The inner scope ends the first engine before the second opens
  // the save, so the flag can only travel through the disk.
  const auto file = dir.path / "save.db";
  {
    engine::Log log;
    engine::Engine::Options o;
    o.prefs = engine::PreferenceStore::Open(file, log);
    engine::Engine e(std::move(o));
    FishData* data = MakeCatalog(e);
    data->Fishes[0].SaveCatched(e.prefs());
    EXPECT_TRUE(data->Fishes[0].isCathed);
    // SaveCatched has to write through by itself; nothing here asks the store to save.
    EXPECT_FALSE(e.prefs().HasUnsavedChanges());
  }
  engine::Log log;
  engine::Engine::Options o;
  o.prefs = engine::PreferenceStore::Open(file, log);
  engine::Engine e(std::move(o));
  // The key is the species name followed by isCatched. It is read before a catalog exists, so the
  // 1 comes from the file.
  EXPECT_EQ(e.prefs().GetInt("RuffeisCatched"), 1);
  FishData* data = MakeCatalog(e);
  EXPECT_TRUE(data->Fishes[0].isCathed);
  EXPECT_FALSE(data->Fishes[1].isCathed);
}
