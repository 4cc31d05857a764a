// The location switcher on a bare engine: plain objects for the terrains, renderers without
// meshes for the ground and the water, one light, and a profile for the chosen location.

#include "game/menu/Switcher.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/profile/PlayerData.h"

namespace {

// Counts its object's showings, so a test can tell a look that was shown from one never shown.
class Showings : public engine::Component {
 public:
  void OnEnable() override { ++count; }
  int count = 0;
};

// One bare engine with everything the switcher drives. The four looks differ in sky colour,
// ambient colour, materials and light, so a part left over from another location fails the
// comparison in ExpectLookOf.
struct Scene {
  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  Switcher* switcher = nullptr;
  std::vector<engine::GameObject*> terrains;
  std::vector<engine::MeshRenderer*> dirts;
  std::vector<engine::MeshRenderer*> waters;
  engine::Light* light = nullptr;

  Scene() {
    e.log().AddSink(log);
    engine::GameObject* root = e.CreateGameObject("Switcher");
    switcher = root->AddComponent<Switcher>();
    for (int id = 0; id < 4; ++id) {
      // Gives k = 0.25, 0.5, 0.75 and 1 for ids 0 to 3, hence light intensities of 0.75, 1, 1.25
      // and 1.5.
      const float k = static_cast<float>(id + 1) / 4.f;
      LocationInfo look;
      look.skybox = engine::Material::Create(engine::Material::kSkybox, {k, 0.f, 0.f, 1.f});
      look.ambientSkyColor = {0.f, k, 0.f, 1.f};
      look.dirtMaterial = engine::Material::Create(engine::Material::kStandard);
      look.waterMaterial = engine::Material::Create(engine::Material::kWater);
      look.directionalLightIntensity = 0.5f + k;
      engine::GameObject* terrain = e.CreateGameObject("Terrain" + std::to_string(id));
      terrain->SetActive(false);  // as a scene keeps them until the switcher shows one
      // Added once the object is inactive, so the count starts at 0 and rises when the switcher
      // shows the terrain.
      terrain->AddComponent<Showings>();
      look.terrainGO = terrain;
      terrains.push_back(terrain);
      switcher->terrains.push_back(look);
    }
    for (int i = 0; i < 2; ++i) {
      dirts.push_back(e.CreateGameObject("Dirt")->AddComponent<engine::MeshRenderer>());
      switcher->dirtsMeshRenderers.push_back(dirts.back());
      waters.push_back(e.CreateGameObject("Water")->AddComponent<engine::MeshRenderer>());
      switcher->waterMeshRenderers.push_back(waters.back());
    }
    // Left out of `waters`, whose entries ExpectLookOf dereferences; the switcher has to pass over
    // it.
    switcher->waterMeshRenderers.push_back({});  // an empty slot in the scene's list
    light = e.CreateGameObject("Sun")->AddComponent<engine::Light>();
    switcher->directionalLight = light;
  }

  // The id of the active terrain, or -1 when none is active. A second active one fails the test,
  // and the higher id is returned.
  int Shown() const {
    int shown = -1;
    for (std::size_t i = 0; i < terrains.size(); ++i)
      if (terrains[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two terrains on show";
        shown = static_cast<int>(i);
      }
    return shown;
  }

  // Materials are compared with the handles in the location's own record, so an equal-looking
  // material made elsewhere would not pass.
  void ExpectLookOf(int id) {
    const LocationInfo& look = switcher->terrains[static_cast<std::size_t>(id)];
    const auto& settings = e.System<engine::RenderSettings>();
    EXPECT_EQ(Shown(), id);
    EXPECT_EQ(settings.skybox, look.skybox) << id;
    EXPECT_EQ(settings.ambientColor, look.ambientSkyColor) << id;
    for (const engine::MeshRenderer* dirt : dirts) EXPECT_EQ(dirt->material, look.dirtMaterial);
    for (const engine::MeshRenderer* water : waters) EXPECT_EQ(water->material, look.waterMaterial);
    EXPECT_FLOAT_EQ(light->intensity, look.directionalLightIntensity) << id;
  }

  int ShowingsOf(int id) const {
    return terrains[static_cast<std::size_t>(id)]->GetComponent<Showings>()->count;
  }

  // Call it before the first Step: the switcher takes the chosen location when it starts.
  void Profile(int selected) {
    auto* profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    profile->selectLocationId = selected;
  }
};

TEST(Switcher, EachLocationBringsItsSkyTerrainMaterialsAndLightAndHidesTheOthers) {
  Scene s;
  // In an order that passes back over earlier looks, by id and by button.
  const std::vector<std::pair<int, void (Switcher::*)()>> steps = {
      {2, nullptr}, {0, &Switcher::OnClickLakeButton},   {3, &Switcher::OnClickBoatButton},
      {1, nullptr}, {1, &Switcher::OnClickWinterButton}, {2, &Switcher::OnClickForestButton}};
  // A null button means the look is asked for by id. Location 1 comes twice in a row, so showing
  // what is already on show must not hide it.
  for (const auto& [id, button] : steps) {
    if (button) (s.switcher->*button)();
    else s.switcher->ActivateTerrain(id);
    s.ExpectLookOf(id);
  }
  // Every activation above also met the empty water slot, which must not be reported as a problem.
  EXPECT_EQ(s.log->Count(engine::LogLevel::Warning), 0u);
}

TEST(Switcher, AnIdWithoutALookKeepsTheLookOnShow) {
  Scene s;
  s.switcher->ActivateTerrain(3);
  // One below the range, the first id past the four looks, and one far beyond. 4 goes before 40
  // because the log keeps earlier lines, and a warning about location 40 also contains the text
  // "location 4".
  for (int id : {-1, 4, 40}) {
    s.switcher->ActivateTerrain(id);
    s.ExpectLookOf(3);
    EXPECT_TRUE(s.log->Contains(engine::LogLevel::Warning, "location " + std::to_string(id)));
  }
}

TEST(Switcher, ARecordWithoutMaterialsLeavesTheSurfacesDrawable) {
  Scene s;
  s.switcher->ActivateTerrain(1);
  // Location 1's ground material. Record 2 is about to lose its own, so the ground must still wear
  // this one after the switch.
  const auto dirt = s.dirts[0]->material;
  s.switcher->terrains[2].dirtMaterial.reset();
  s.switcher->terrains[2].waterMaterial.reset();
  s.switcher->ActivateTerrain(2);
  EXPECT_EQ(s.Shown(), 2);
  EXPECT_EQ(s.dirts[0]->material, dirt);
  EXPECT_NE(s.waters[0]->material, nullptr);
}

TEST(Switcher, StartsWithTheChosenLocationAndTheLakeFirstWhenAsked) {
  // With the flag set and location 2 chosen, the lake is shown once and then replaced, so its
  // count is 1 though location 2 ends on show. Without the flag it is never shown, count 0. With
  // no profile the lake is the fallback.
  struct Case {
    bool defaultFirst;
    int selected;  // -1: no profile
    int shown;
    int lakeShowings;
  };
  for (const Case& c :
       {Case{false, 2, 2, 0}, Case{true, 2, 2, 1}, Case{false, 0, 0, 1}, Case{false, -1, 0, 1}}) {
    Scene s;
    if (c.selected >= 0) s.Profile(c.selected);
    s.switcher->isNeedSetDefaultAtStart = c.defaultFirst;
    // The first frame runs the switcher's start, so the profile and the flag have to be in place
    // by now.
    s.e.Step(1.0 / 60);
    s.ExpectLookOf(c.shown);
    EXPECT_EQ(s.ShowingsOf(0), c.lakeShowings) << c.defaultFirst << " " << c.selected;
  }
}

TEST(Switcher, BuildsATerrainItHasNotGotTheFirstTimeItIsShown) {
  Scene s;
  // Empties the record only. The fixture's own Terrain3 stays in `s.terrains`, inactive, and
  // Shown() still looks at it.
  s.switcher->terrains[3].terrainGO = {};
  int builds = 0;
  engine::GameObject* built = nullptr;
  // The hook gets the id and must store the new object in the record itself; the next visit finds
  // it there and builds nothing.
  s.switcher->buildTerrain = [&](int id) {
    ++builds;
    built = s.e.CreateGameObject("Built" + std::to_string(id));
    s.switcher->terrains[static_cast<std::size_t>(id)].terrainGO = built;
  };
  s.switcher->ActivateTerrain(0);
  EXPECT_EQ(builds, 0);
  s.switcher->ActivateTerrain(3);
  s.switcher->ActivateTerrain(0);
  s.switcher->ActivateTerrain(3);
  EXPECT_EQ(builds, 1);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->activeSelf());
  // Shown() knows just the fixture's terrains, so -1 also proves that the lake was hidden again.
  EXPECT_EQ(s.Shown(), -1) << "none of the scene's own terrains";
}

}  // namespace
