// The game scene's location switcher at work in a running match: a switch redresses the scene
// (sky, air, ground, water, sun) and the aim then finds the new location's water.

#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "game/menu/Switcher.h"
#include "scenes/world/LocationLook.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes::LocationLook;
using scenes_test::SceneRun;

// Casts a ray from 3 units above the origin, forward and down, and returns the object it strikes,
// or null on a miss. It crosses height 0 at z = 20, about 20.2 units out, well within the 40-unit
// limit. The "Water" mask keeps ground and scenery from answering in place of the surface.
engine::GameObject* WaterUnderTheAim(SceneRun& run) {
  auto& physics = run.e.System<engine::PhysicsWorld>();
  engine::RaycastHit hit;
  const engine::Ray ray({0.f, 3.f, 0.f}, glm::vec3(0.f, -3.f, 20.f));
  return physics.Raycast(ray, hit, 40.f, physics.GetMask("Water")) ? hit.gameObject() : nullptr;
}

TEST(LocationSwitch, AtRuntimeTheSceneTakesTheNewLookAndTheOldComesBackUnbuiltAgain) {
  SceneRun run;
  run.Load("Menu");
  run.Frames(1);
  run.LessonRead();
  // The location has to be chosen before the game scene loads, so the match starts at the lake and
  // the later button press is a real change.
  PlayerData::instance->selectLocationId = LocationLook::kLake;
  run.Load("game");
  run.Frames(2);
  auto* switcher = run.e.FindObjectOfType<Switcher>();
  ASSERT_NE(switcher, nullptr);
  // Held by reference, so the checks after each switch read the current settings and not a copy
  // from the start.
  const auto& settings = run.e.System<engine::RenderSettings>();
  engine::GameObject* lake = run.e.Find("World/Lake");
  ASSERT_NE(lake, nullptr);
  // The search covers inactive objects too, so a winter built early and merely hidden would also
  // fail here.
  EXPECT_EQ(run.e.FindIncludingInactive("World/Winter"), nullptr) << "built when first shown";
  EXPECT_EQ(settings.skybox, switcher->terrains[0].skybox);
  EXPECT_EQ(WaterUnderTheAim(run), run.e.Find("World/Lake/Water"));

  switcher->OnClickWinterButton();
  run.Frames(2);
  // The expected values come from the look itself, so retuning winter's colours or fog needs no
  // edit here.
  const LocationLook winter = LocationLook::ForLocation(LocationLook::kWinter);
  EXPECT_FALSE(lake->activeSelf());
  ASSERT_NE(run.e.Find("World/Winter"), nullptr);
  EXPECT_EQ(settings.skybox, switcher->terrains[1].skybox);
  EXPECT_EQ(settings.skybox->color, winter.skyTop);
  EXPECT_EQ(settings.ambientColor, winter.ambient);
  EXPECT_FLOAT_EQ(settings.fogEnd, winter.fogEnd());
  EXPECT_EQ(settings.fogColor, winter.fogColor);
  const engine::Light* sun = switcher->directionalLight.get();
  ASSERT_NE(sun, nullptr);
  EXPECT_FLOAT_EQ(sun->intensity, winter.lightIntensity);
  EXPECT_EQ(sun->color, winter.lightColor);
  engine::GameObject* ice = run.e.Find("World/Winter/Water");
  // Checked before the comparison below, because a ray that misses also gives null and two nulls
  // would match.
  ASSERT_NE(ice, nullptr);
  EXPECT_EQ(WaterUnderTheAim(run), ice) << "the bobber lands on what is shown";
  EXPECT_NE(run.e.Find("World/Winter/Dressing/Animals"), nullptr);

  switcher->OnClickLakeButton();
  run.Frames(1);
  // Comparing with the pointer taken before the first switch shows that the lake was only
  // deactivated: a rebuilt one would be a different object.
  EXPECT_EQ(run.e.Find("World/Lake"), lake) << "shown again, not built again";
  EXPECT_FALSE(run.e.FindIncludingInactive("World/Winter")->activeSelf());
  EXPECT_FLOAT_EQ(settings.fogEnd, LocationLook::ForLocation(LocationLook::kLake).fogEnd());
  EXPECT_EQ(WaterUnderTheAim(run), run.e.Find("World/Lake/Water"));
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

}  // namespace
