#include <algorithm>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "game/match/tournament/BotController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/catalog/FishZone.h"
#include "scenes/FishZones.h"
#include "tests/game/scenes/SceneFixture.h"
#include "support/TempDir.h"

namespace {

using scenes::FishZones;

// The catalog as the game builds it.
std::vector<Fish> Catalog(engine::Engine& e) {
  auto* data = e.CreateGameObject("FishData")->AddComponent<FishData>();
  return data->Fishes;
}

// The species a cast holds when it comes down `out` metres straight ahead: the zones it lands
// in and those it is reeled back through. Reeling in moves the bobber back by half the line
// it takes in, so it ends about half-way to the bank.
std::vector<int> ListOfCast(const std::vector<FishZones::Zone>& zones, float out) {
  const float line = std::sqrt(out * out + 1.f);  // the angler stands 1 m above the water
  const float end = out - (line - 1.f) * 0.5f;
  std::vector<int> ids;
  for (const FishZones::Zone& zone : zones) {
    const bool crossed =
        zone.xMin <= 0.f && zone.xMax >= 0.f && zone.zMin <= out && zone.zMax >= end;
    if (!crossed) continue;
    for (int id : zone.species)
      if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// Where casts come down: a short one, the aim at rest and the stick held fully up.
constexpr float kNearCast = 8.f;
constexpr float kRestCast = 16.5f;
constexpr float kFarCast = 34.f;

float MeanMinWeight(const std::vector<Fish>& fishes, const std::vector<int>& ids) {
  float sum = 0;
  for (int id : ids) sum += fishes[static_cast<std::size_t>(id)].minWeight;
  return ids.empty() ? 0.f : sum / static_cast<float>(ids.size());
}

TEST(FishZones, TheAssetSpellsSpeciesAsTheCatalogDoes) {
  engine::Engine e(scenes_test::Options());
  const std::vector<Fish> fishes = Catalog(e);
  ASSERT_EQ(fishes.size(), FishZones::SpeciesNames().size());
  for (std::size_t i = 0; i < fishes.size(); ++i) {
    EXPECT_EQ(FishZones::SpeciesNames()[i], fishes[i].name);
    // The flag of a species adds exactly that species to a zone.
    auto* zone = e.CreateGameObject("Zone")->AddComponent<FishZone>();
    EXPECT_EQ(zone->GetFish(FishZones::FlagOf(static_cast<int>(i))),
              std::vector<int>{static_cast<int>(i)});
  }
}

TEST(FishZones, EveryLocationsWaterHoldsHeavierFishFartherOut) {
  engine::Engine e(scenes_test::Options());
  auto log = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(log);
  const std::vector<Fish> fishes = Catalog(e);
  std::vector<bool> somewhere(fishes.size(), false);
  for (int location = 0; location < 4; ++location) {
    const auto zones = FishZones::Load(e, location);
    ASSERT_FALSE(zones.empty()) << "location " << location;
    float previous = 0;
    for (float out : {kNearCast, kRestCast, kFarCast}) {
      const std::vector<int> list = ListOfCast(zones, out);
      ASSERT_FALSE(list.empty()) << location << " at " << out << " m";
      EXPECT_GT(MeanMinWeight(fishes, list), previous) << location << " at " << out << " m";
      previous = MeanMinWeight(fishes, list);
    }
    for (const auto& zone : zones)
      for (int id : zone.species) somewhere[static_cast<std::size_t>(id)] = true;
  }
  for (std::size_t id = 0; id < somewhere.size(); ++id)
    EXPECT_TRUE(somewhere[id]) << fishes[id].name << " lives nowhere";
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST(FishZones, BrokenDataIsReportedAndLeftOut) {
  engine::Engine e(scenes_test::Options());
  auto log = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(log);
  EXPECT_TRUE(FishZones::Load(e, 0, "no_such_asset").empty());
  EXPECT_TRUE(FishZones::Load(e, 9).empty());
  EXPECT_TRUE(FishZones::Load(e, -1).empty());
  EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
}

// Every field of a hand-edited zone may hold any JSON type: a warning and the field's default,
// never an exception out of the scene builder.
TEST(FishZones, FieldsOfAnyTypeKeepTheirDefaults) {
  const testsupport::TempDir temp;
  const auto& dir = temp.path;
  std::ofstream(dir / "zones.json") << R"({"locations": [{"zones": [
      {"name": 5, "x": [-1, 1], "z": [3, 13], "species": ["Ruffe"]},
      {"name": ["a"], "x": "wide", "z": [3, 13]},
      {"name": null, "x": [-1, 1e300], "z": [3, 13]},
      {"name": "Odd", "x": [-1, 1], "z": [3, 13], "species": {"Ruffe": 1}},
      {"name": "Mixed", "x": [-1, 1], "z": [3, 13], "species": [7, null, "Bream", {"a": 1}]}]}]})";
  engine::Engine::Options options;
  options.dataDir = dir;
  engine::Engine e(std::move(options));
  auto log = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(log);
  const auto zones = FishZones::Load(e, 0, "zones");
  ASSERT_EQ(zones.size(), 3u);
  EXPECT_EQ(zones[0].name, "Zone");
  EXPECT_EQ(zones[0].species, std::vector<int>{0});
  EXPECT_TRUE(zones[1].species.empty());
  EXPECT_EQ(zones[2].species, std::vector<int>{FishZones::SpeciesId("Bream")});
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "field 'name' is not a text"));
  EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "field 'species' is not a list"));
}

TEST(FishZones, BuiltZonesAreTriggerBoxesOnTheWaterWithTheirSpecies) {
  engine::Engine e(scenes_test::Options());
  const auto zones = FishZones::Load(e, 0);
  const auto made = FishZones::Build(e, zones, e.CreateGameObject("FishZones"));
  ASSERT_EQ(made.size(), zones.size());
  for (std::size_t i = 0; i < made.size(); ++i) {
    auto* box = made[i]->GetComponent<engine::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger);
    const glm::vec3 centre = made[i]->transform().position();
    EXPECT_GT(centre.y + box->size.y * 0.5f, 0.f) << "reaches above the surface";
    EXPECT_LT(centre.y - box->size.y * 0.5f, 0.f) << "reaches below the surface";
    std::vector<int> expected = zones[i].species;
    std::vector<int> got = made[i]->GetFish(made[i]->fish);
    std::sort(expected.begin(), expected.end());
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, expected) << zones[i].name;
  }
}

// The lake is where a new player starts: six catches from its deepest water (a good player's
// match) must outweigh what a level-0 rival lands in a match, and fall short of a level-14
// rival's, where better tackle has to make the difference.
TEST(FishZones, TheDeepLakeBeatsTheFirstRivalsButNotTheLastOnesWithStarterTackle) {
  engine::Engine e(scenes_test::Options());
  auto* data = e.CreateGameObject("FishData")->AddComponent<FishData>();
  const auto zones = FishZones::Load(e, 0);
  ASSERT_FALSE(zones.empty());
  const float sixDeepCatches = 6.f * MeanMinWeight(data->Fishes, ListOfCast(zones, kFarCast));

  // A rival tries about 13 times in 180 s and misses one try in ten; a try walks the row.
  auto rivalMatch = [&](int row) {
    float expected = 0, left = 1;
    for (int j = 0; j < FishData::kFishCount && left > 0; ++j) {
      const float p = std::min(
          left, data->chanceToFish[static_cast<std::size_t>(row)][static_cast<std::size_t>(j)]);
      expected += p * data->Fishes[static_cast<std::size_t>(j)].minWeight;
      left -= p;
    }
    return 13.f * 0.9f * expected;
  };
  EXPECT_GT(sixDeepCatches, rivalMatch(BotController::Difficulty(0, 20, 0, 4)));
  EXPECT_LT(sixDeepCatches, rivalMatch(BotController::Difficulty(14, 20, 0, 4)));
}

}  // namespace
