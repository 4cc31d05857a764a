// The dressing of each location as the game scene builds it.

#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "game/effects/BoatShaker.h"
#include "game/effects/RandomHorseActivate.h"
#include "game/effects/RandomizeIslands.h"
#include "game/effects/ScalerByDistance.h"
#include "game/effects/WaterFlow.h"
#include "game/profile/PlayerData.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes_test::SceneRun;

void LoadLocation(SceneRun& run, int location) {
  run.Load("Menu");
  run.Frames(1);
  run.LessonRead();
  PlayerData::instance->selectLocationId = location;
  run.Load("game");
  run.Frames(2);
}

// Each location's scenery sits under its own object in the world.
std::string PlacePath(int location) {
  static const char* const kPlaces[] = {"Lake", "Winter", "Forest", "Boat"};
  return std::string("World/") + kPlaces[location];
}

}  // namespace

TEST(Dressing, EachLocationGetsItsOwnLivingTouches) {
  struct Case {
    int location;
    bool floating;     // open water carries things on its current
    bool mooredBoat;   // a boat tied up by the bank
    bool anglersBoat;  // the angler's own boat rocks
    const char* animal;
    bool islands;
  };
  for (const Case& c :
       {Case{0, true, true, false, "Horse", true}, Case{1, false, false, false, "Elk", false},
        Case{2, true, true, false, "Deer", true}, Case{3, true, false, true, "Gull", true}}) {
    SceneRun run;
    LoadLocation(run, c.location);
    const std::string at = "location " + std::to_string(c.location);
    const std::string place = PlacePath(c.location);
    engine::GameObject* floating = run.e.FindIncludingInactive(place + "/Dressing/Floating");
    ASSERT_EQ(floating != nullptr, c.floating) << at;
    if (floating) {
      const auto* flow = floating->GetComponent<WaterFlow>();
      EXPECT_EQ(flow->dirFlowTransform.get(), run.e.Find("Current")) << at;
      EXPECT_GE(flow->objects_rig.size(), 3u) << at;
    }
    engine::GameObject* moored = run.e.FindIncludingInactive(place + "/Dressing/MooredBoat");
    EXPECT_EQ(moored && moored->GetComponent<BoatShaker>(), c.mooredBoat) << at;
    engine::GameObject* boat = run.e.FindIncludingInactive(place + "/Props/Boat");
    EXPECT_EQ(boat && boat->GetComponent<BoatShaker>(), c.anglersBoat) << at;

    // The animal candidates are placed; the random few that stay are the component's choice.
    const auto herds = run.e.FindObjectsOfType<RandomHorseActivate>(true);
    ASSERT_EQ(herds.size(), 1u) << at;
    ASSERT_FALSE(herds[0]->Objects.empty()) << at;
    EXPECT_NE(herds[0]->Objects[0]->name().find(c.animal), std::string::npos) << at;
    EXPECT_EQ(run.e.FindObjectOfType<RandomizeIslands>(true) != nullptr, c.islands) << at;

    engine::GameObject* marker = run.e.FindIncludingInactive("AimMarker");
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetComponent<ScalerByDistance>()->go.get(), marker) << at;
    EXPECT_TRUE(run.Errors().empty()) << at << ": " << run.Errors().front();
  }
}

TEST(Dressing, FloatingThingsRestOnTheWaterAndDriftWithTheCurrent) {
  SceneRun run;
  LoadLocation(run, 0);
  engine::GameObject* floating = run.e.FindIncludingInactive(PlacePath(0) + "/Dressing/Floating");
  ASSERT_NE(floating, nullptr);
  const auto bodies = floating->GetComponentsInChildren<engine::Rigidbody>();
  ASSERT_FALSE(bodies.empty());
  run.Click("HUD/MessageBox/OkButton");  // the match, and time, start behind the welcome
  std::vector<glm::vec3> before;
  for (const auto* b : bodies) before.push_back(b->transform().position());
  run.Seconds(10);
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    const glm::vec3 now = bodies[i]->transform().position();
    // The current runs to the right (+X) at about a tenth of a metre a second.
    EXPECT_GT(now.x - before[i].x, 0.4f) << bodies[i]->gameObject()->name();
    EXPECT_LT(now.x - before[i].x, 2.5f) << bodies[i]->gameObject()->name();
    EXPECT_NEAR(now.y, 0.f, 0.05f) << bodies[i]->gameObject()->name();
  }
}
