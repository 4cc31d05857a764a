#include "game/match/rig/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "RigFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/catalog/FishData.h"
#include "game/match/catalog/FishZone.h"

using rig_test::Rig;

namespace {

constexpr float kDeg = 0.017453292f;

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Where a body launched from p with velocity v meets the plane y = 0 under gravity only.
glm::vec3 Landing(glm::vec3 p, glm::vec3 v, float g = 9.81f) {
  const float t = (v.y + std::sqrt(v.y * v.y + 2.f * g * p.y)) / g;
  return {p.x + v.x * t, 0.f, p.z + v.z * t};
}

// Throws at the water aimed at and steps until the bobber first touches it.
std::optional<glm::vec3> ThrowAndLand(Rig& r, float aimAhead) {
  r.AimAt(aimAhead);
  r.Frames(2);
  r.rig->StartFishing();
  for (int i = 0; i < 60 * 5 && r.effects->isCanEmit; ++i) r.Frames(1);
  if (r.effects->isCanEmit) return std::nullopt;
  // The splash sits 0.1 below the bobber where it touched.
  return r.effects->particleTransform->transform().position() + glm::vec3(0.f, 0.1f, 0.f);
}

}  // namespace

TEST(PlayerControllerAim, TheMarkerFollowsTheCameraRayOntoTheWaterOnly) {
  Rig r;
  // Scenery on the default layer in the way must not catch the aim.
  engine::GameObject* rock = r.e.CreateGameObject("Rock");
  rock->transform().SetPosition({0.f, 0.5f, 4.f});
  rock->AddComponent<engine::BoxCollider>()->size = {2.f, 1.f, 0.5f};

  struct Case {
    const char* what;
    std::optional<float> ahead;  // none: aim at the sky
    bool hits;
  };
  const Case cases[] = {
      {"water beyond the rock", 8.f, true},
      {"the sky", std::nullopt, false},
      {"water near the shore", 2.f, true},
      {"water beyond 35 units", 40.f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.ahead) r.AimAt(*c.ahead);
    else r.AimAtSky();
    r.Frames(1);
    EXPECT_EQ(r.marker->activeSelf(), c.hits);
    EXPECT_EQ(r.rig->aimPoint().has_value(), c.hits);
    EXPECT_EQ(r.rig->DescribeState()->at("aimValid"), c.hits);
    if (c.hits) {
      const glm::vec3 expected{0.f, 0.f, *c.ahead};
      ExpectNear(r.marker->transform().position(), expected, 1e-3f);
      EXPECT_NEAR(r.rig->dist, glm::distance(r.angler->transform().position(), expected), 1e-3f);
    } else {
      EXPECT_EQ(r.rig->dist, -1.f);
    }
  }

  // Once fishing the aim stands still and the marker stays hidden.
  r.AimAt(6.f);
  r.Frames(1);
  r.rig->StartFishing();
  EXPECT_FALSE(r.marker->activeSelf());
  r.AimAt(3.f);
  r.Frames(1);
  EXPECT_FALSE(r.marker->activeSelf());
  ExpectNear(r.marker->transform().position(), {0.f, 0.f, 6.f}, 1e-3f);
}

TEST(PlayerControllerThrow, BallisticVelocityReachesLevelTargetsAndNeverGoesNaN) {
  Rig r;
  r.angler->transform().SetPosition({0.f, 0.f, 0.f});
  // A target 10 away at the angler's height: speed sqrt(10 g / sin 60) at 30 degrees; the rig
  // throws 0.9 of it, 9.58.
  const glm::vec3 v = r.rig->BallisticVel({0.f, 0.f, 10.f}, 30.f);
  EXPECT_NEAR(glm::length(v), std::sqrt(10.f * 9.81f / std::sin(60.f * kDeg)), 1e-3f);
  EXPECT_NEAR(0.9f * glm::length(v), 9.58f, 0.01f);
  EXPECT_NEAR(std::atan2(v.y, v.z) / kDeg, 30.f, 1e-3f);
  EXPECT_NEAR(v.x, 0.f, 1e-6f);

  // Where the formula has no arc (straight below, or water close under a high rod) the bobber
  // is dropped instead of flung with a NaN velocity.
  for (const glm::vec3 target : {glm::vec3(0.f, -2.f, 0.f), glm::vec3(0.5f, -3.f, 0.5f)}) {
    const glm::vec3 drop = r.rig->BallisticVel(target, 30.f);
    EXPECT_TRUE(std::isfinite(drop.x) && std::isfinite(drop.y) && std::isfinite(drop.z));
    EXPECT_EQ(drop, glm::vec3(0.f));
  }
}

TEST(PlayerControllerThrow, TheBobberFliesTheBallisticArcToTheAimedWaterAndSplashesOnce) {
  Rig r;
  // A fish zone around the landing spot: the bobber collects its species on the way in.
  engine::GameObject* zoneObject = r.e.CreateGameObject("Zone");
  zoneObject->transform().SetPosition({0.f, 0.f, 8.f});
  auto* box = zoneObject->AddComponent<engine::BoxCollider>();
  box->size = {6.f, 2.f, 6.f};
  box->isTrigger = true;
  zoneObject->AddComponent<FishZone>()->fish = FishData::FishFlag::Som;

  r.AimAt(10.f);
  r.Frames(2);
  const glm::vec3 aimed = r.marker->transform().position();
  r.rig->StartFishing();
  EXPECT_TRUE(r.rig->isFishing);
  EXPECT_TRUE(r.rig->isBobberInRod) << "winding up";
  EXPECT_TRUE(r.animator->GetTrigger("Fishing"));
  EXPECT_TRUE(r.rodPlace->activeSelf());

  r.GameSeconds(0.85);
  EXPECT_TRUE(r.rig->isBobberInRod);
  const glm::vec3 launch = r.Tip();
  r.GameSeconds(0.1);
  ASSERT_FALSE(r.rig->isBobberInRod);
  EXPECT_FALSE(r.bobberBody->isKinematic);
  EXPECT_EQ(r.bobberBody->mass, 1.f);
  EXPECT_EQ(r.rig->lookCount, 1) << "the throw takes the first zoom step";

  const glm::vec3 v0 = 0.9f * r.rig->BallisticVel(aimed, 30.f);
  const glm::vec3 expected = Landing(launch, v0);
  for (int i = 0; i < 60 * 4 && r.effects->isCanEmit; ++i) r.Frames(1);
  ASSERT_FALSE(r.effects->isCanEmit) << "the bobber never reached the water";
  const glm::vec3 landed =
      r.effects->particleTransform->transform().position() + glm::vec3(0.f, 0.1f, 0.f);
  EXPECT_NEAR(landed.x, expected.x, 0.25f);
  EXPECT_NEAR(landed.z, expected.z, 0.25f);
  // The throw is 0.9 of the ballistic speed from the angler's height, launched from the higher
  // rod tip: it comes down a little short of the marker.
  EXPECT_LT(landed.z, aimed.z);
  EXPECT_LT(glm::distance(glm::vec3(landed.x, 0.f, landed.z), aimed), 1.f);

  EXPECT_EQ(r.effects->particle->particleCount(), 30);
  EXPECT_LT(glm::length(r.bobberBody->velocity()), 0.5f) << "the water stops the bobber";
  EXPECT_EQ(r.rig->randomListInt, std::vector<int>{4});
  EXPECT_EQ(r.rig->DescribeState()->at("possibleFish"), nlohmann::json::array({4}));

  // Resting and bobbing on the water is no second splash.
  r.GameSeconds(1.0);
  EXPECT_LE(r.effects->particle->particleCount(), 30);
}

TEST(PlayerControllerThrow, ThrowWithNoWaterAimedAtDropsTheBobberInsteadOfUsingTheOldMarker) {
  Rig r;
  r.AimAt(12.f);
  r.Frames(1);
  r.AimAtSky();
  r.Frames(1);
  ASSERT_FALSE(r.marker->activeSelf());
  r.rig->StartFishing();
  r.GameSeconds(0.95);
  ASSERT_FALSE(r.rig->isBobberInRod);
  EXPECT_TRUE(r.log->Contains(engine::LogLevel::Warning, "no water aimed at"));
  const glm::vec3 released = r.Tip();
  r.GameSeconds(0.3);
  const glm::vec3 now = r.BobberAt();
  // Let go at the rod tip: it falls straight down, nowhere near the old marker 12 ahead.
  EXPECT_NEAR(now.x, released.x, 0.05f);
  EXPECT_NEAR(now.z, released.z, 0.05f);
  EXPECT_LT(now.y, released.y);
  EXPECT_FALSE(r.marker->activeSelf());
}

TEST(PlayerControllerReelIn, SpringsTheBobberBackToTheRodInThreeGameSecondsOfSlowMotion) {
  Rig r;
  r.match->isCast = true;  // the match's throw
  engine::ui::Text* label =
      r.e.CreateGameObject("FishingButtonText")->AddComponent<engine::ui::Text>();
  r.menu->fishingButtonText = label;
  ASSERT_TRUE(ThrowAndLand(r, 9.f));
  EXPECT_FALSE(r.joystick->activeSelf()) << "the look control is off for the cast";
  EXPECT_FALSE(r.look->isActive);

  // A landed fish hangs from the bobber during the reel-in.
  const engine::Ref<engine::GameObject> fishModel = r.e.CreateGameObject("Fish", r.bobberObject);
  r.rig->curFishTransform = fishModel;

  r.rig->StopFishing();
  EXPECT_FALSE(r.rig->isFishing);
  EXPECT_TRUE(r.look->isActive);
  EXPECT_TRUE(r.joystick->activeSelf());
  EXPECT_TRUE(r.animator->GetTrigger("EndFishing"));
  EXPECT_EQ(r.time->tempTimeScale, 0.5f);
  EXPECT_EQ(r.e.clock().timeScale(), 0.5f) << "the reel-in runs in slow motion";
  EXPECT_EQ(label->text(),
            Tarn::Localization::LocalizationService::Instance().GetTextByKey("startFishingButton"));
  ASSERT_TRUE(r.rig->bobberJoint);
  EXPECT_EQ(r.rig->bobberJoint->spring, 13.f);
  EXPECT_EQ(r.bobberBody->drag, 4.f);
  EXPECT_EQ(r.bobberBody->mass, 3.f);

  // A second end and a new cast during the reel-in change nothing.
  r.rig->StopFishing();
  r.rig->StartFishing();
  EXPECT_EQ(r.bobberObject->GetComponents<engine::SpringJoint>().size(), 1u);
  EXPECT_FALSE(r.rig->isFishing);

  r.GameSeconds(2.9);
  EXPECT_FALSE(r.rig->isBobberInRod);
  EXPECT_TRUE(r.match->isCast) << "the next cast waits for the bobber";
  EXPECT_LT(glm::distance(r.BobberAt(), r.Tip()), 2.f) << "the spring has pulled it in";

  r.GameSeconds(0.15);
  EXPECT_TRUE(r.rig->isBobberInRod);
  EXPECT_FALSE(r.match->isCast);
  EXPECT_EQ(r.time->tempTimeScale, 1.f);
  EXPECT_EQ(r.e.clock().timeScale(), 1.f);
  EXPECT_TRUE(r.bobberBody->isKinematic);
  EXPECT_EQ(r.bobberBody->drag, 0.f);
  EXPECT_TRUE(r.effects->isCanEmit);
  EXPECT_FALSE(r.rodPlace->activeSelf());
  EXPECT_EQ(r.rig->lookCount, 0);
  r.Frames(1);
  EXPECT_FALSE(r.rig->bobberJoint);
  EXPECT_TRUE(r.bobberObject->GetComponents<engine::SpringJoint>().empty());
  EXPECT_FALSE(fishModel) << "the landed fish goes with the reel-in";
  ExpectNear(r.BobberAt(), r.Tip(), 1e-4f);

  // Ready again: a new cast starts.
  r.rig->StartFishing();
  EXPECT_TRUE(r.rig->isFishing);
}

TEST(PlayerControllerReelIn, AnswersTheFakeMatchAndHudItIsWiredTo) {
  Rig r;
  // The match and the HUD replaced by lambdas: the rig needs nothing else of them.
  r.match->isCast = true;
  engine::ui::Text* label = r.e.CreateGameObject("Label")->AddComponent<engine::ui::Text>();
  int backOnRod = 0;
  r.rig->isFishHooked = [] { return false; };
  r.rig->swipeSide = [] { return 0; };
  r.rig->fishingButtonText = [&] { return label; };
  r.rig->bobberBackOnRod = [&] { ++backOnRod; };
  ASSERT_TRUE(ThrowAndLand(r, 9.f));

  r.rig->StopFishing();
  EXPECT_EQ(label->text(),
            Tarn::Localization::LocalizationService::Instance().GetTextByKey("startFishingButton"));
  r.GameSeconds(3.05);
  EXPECT_TRUE(r.rig->isBobberInRod);
  EXPECT_EQ(backOnRod, 1);
  EXPECT_TRUE(r.match->isCast) << "the real match was not asked";

  // Unwired, the reel-in still ends.
  r.rig->fishingButtonText = nullptr;
  r.rig->bobberBackOnRod = nullptr;
  ASSERT_TRUE(ThrowAndLand(r, 9.f));
  r.rig->StopFishing();
  r.GameSeconds(3.05);
  EXPECT_TRUE(r.rig->isBobberInRod);
  EXPECT_EQ(backOnRod, 1);
}

TEST(PlayerControllerReelIn, EndingWhileTheGameIsPausedLeavesThePauseInPlace) {
  Rig r;
  r.match->isCast = true;
  ASSERT_TRUE(ThrowAndLand(r, 9.f));
  r.rig->StopFishing();
  r.e.clock().SetTimeScale(0.f);  // the end panel paused the game earlier in the same frame
  r.rig->DestroyJoint();
  EXPECT_EQ(r.e.clock().timeScale(), 0.f);
  EXPECT_EQ(r.time->tempTimeScale, 1.f) << "the pause lifts back to normal speed";
}

TEST(PlayerControllerLine, HasThreePointsFromTheRodTipToTheBobberAndTheHangingFish) {
  Rig r;
  r.Frames(1);
  ASSERT_EQ(r.line->positionCount(), 3);
  for (int i = 0; i < 3; ++i) ExpectNear(r.line->GetPosition(i), r.Tip(), 1e-5f);

  r.rig->isBobberInRod = false;
  r.bobberBody->useGravity = false;
  r.bobberObject->transform().SetPosition({1.f, 0.f, 9.f});
  r.rig->DrawFishingLine();
  ExpectNear(r.line->GetPosition(0), r.Tip(), 1e-5f);
  ExpectNear(r.line->GetPosition(1), {1.f, 0.f, 9.f}, 1e-5f);
  ExpectNear(r.line->GetPosition(2), {1.f, 0.001f, 9.f}, 1e-6f);

  r.rig->SetActiveLongerLine(true);
  r.rig->DrawFishingLine();
  const glm::vec3 away = glm::normalize(glm::vec3(1.f, 0.f, 9.f) - r.Tip());
  ExpectNear(r.rig->fishPosition, glm::vec3(1.f, 0.f, 9.f) + 0.2f * away, 1e-5f);
  ExpectNear(r.line->GetPosition(2), r.rig->fishPosition, 1e-6f);
}

TEST(PlayerControllerFight, MovesTheBobberByTheMatchsAmounts) {
  Rig r;
  // Turned, so that forward and right are not the world's axes.
  r.angler->transform().SetRotation(glm::angleAxis(glm::radians(30.f), glm::vec3(0.f, 1.f, 0.f)));
  const glm::vec3 forward = r.angler->transform().forward();
  const glm::vec3 right = r.angler->transform().right();
  struct Case {
    const char* what;
    void (*move)(Rig&);
    glm::vec3 by;
  };
  const Case cases[] = {
      {"reeling 2 brings it 1 closer", [](Rig& x) { x.rig->MoveBobber(2.f); }, -forward},
      {"line out 0.4 lets it 0.2 away", [](Rig& x) { x.rig->MoveBobber(-0.4f); }, 0.2f * forward},
      {"a run to +1", [](Rig& x) { x.rig->FlipBobber(1); }, -0.01f * right},
      {"a run to -1", [](Rig& x) { x.rig->FlipBobber(-1); }, 0.01f * right},
      {"drift to a right hint",
       [](Rig& x) {
         x.menu->swipeTurn = 1;
         x.rig->TurnBobber();
       },
       -0.01f * right},
      {"no hint, no drift",
       [](Rig& x) {
         x.menu->swipeTurn = 0;
         x.rig->TurnBobber();
       },
       glm::vec3(0.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec3 before{2.f, 0.f, 8.f};
    r.bobberObject->transform().SetPosition(before);
    c.move(r);
    ExpectNear(r.BobberAt() - before, c.by, 1e-5f);
  }
}

TEST(PlayerControllerFight, ShakeDipsTheBobberOnlyWhileFishing) {
  Rig r;
  r.bobberBody->useGravity = false;
  r.rig->isBobberInRod = false;
  r.bobberObject->transform().SetPosition({0.f, 0.5f, 6.f});
  r.rig->ShakeBobber();
  r.GameSeconds(0.2);
  EXPECT_NEAR(r.BobberAt().y, 0.5f, 1e-4f) << "not fishing";

  r.rig->isFishing = true;
  r.rig->ShakeBobber();
  r.GameSeconds(0.1);
  EXPECT_NEAR(r.BobberAt().y, 0.47f, 2e-3f);
  r.GameSeconds(0.05);
  EXPECT_NEAR(r.BobberAt().y, 0.49f, 2e-3f);
}

TEST(PlayerControllerFish, HangsTheLandedModelAndIgnoresIdsOutsideTheModels) {
  Rig r;
  FishData* catalog = r.e.CreateGameObject("FishData")->AddComponent<FishData>();
  catalog->fishModels.clear();
  for (int i = 0; i < 3; ++i)
    catalog->fishModels.push_back(
        [&r](engine::GameObject* parent) { return r.e.CreateGameObject("Model", parent); });
  r.rig->isBobberInRod = false;
  r.bobberBody->useGravity = false;
  r.bobberObject->transform().SetPosition({0.f, 0.f, 7.f});

  r.rig->SetFish(1, false);
  engine::GameObject* plain = r.rig->curFishTransform.get();
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->transform().parent(), &r.bobberObject->transform());
  ExpectNear(plain->transform().position(), r.rig->fishPosition, 1e-5f);
  EXPECT_GT(glm::distance(r.rig->fishPosition, r.Tip()), glm::distance(r.BobberAt(), r.Tip()))
      << "beyond the bobber, away from the rod";
  const float plainScale = plain->transform().localScale.x;

  r.rig->SetFish(2, true);
  engine::GameObject* great = r.rig->curFishTransform.get();
  ASSERT_TRUE(great);
  EXPECT_FLOAT_EQ(great->transform().localScale.x, 1.25f * plainScale);

  for (const int id : {-1, 3, 20}) {
    SCOPED_TRACE(id);
    r.log->Clear();
    r.rig->SetFish(id, false);
    EXPECT_EQ(r.rig->curFishTransform.get(), great);
    EXPECT_EQ(r.log->Count(engine::LogLevel::Warning), 1u);
  }
}

TEST(PlayerControllerCamera, ZoomsTwiceAtMostAndRestoresTheView) {
  Rig r;
  r.Frames(1);
  const glm::quat start = r.cameraObject->transform().localRotation;
  // The throw's step, then the end of the fight's step halfway through the first zoom.
  r.rig->LookCameraToFish();
  r.GameSeconds(0.5);
  r.rig->LookCameraToFish();
  r.rig->LookCameraToFish();
  r.GameSeconds(1.1);
  EXPECT_EQ(r.rig->lookCount, 2);
  EXPECT_NEAR(r.camera->fieldOfView, 60.f - 40.f, 0.01f);

  r.cameraObject->transform().localRotation = glm::angleAxis(0.5f, glm::vec3(0.f, 1.f, 0.f));
  r.rig->StopLookCameraToFish();
  r.GameSeconds(1.1);
  EXPECT_EQ(r.rig->lookCount, 0);
  EXPECT_FALSE(r.rig->isNeedLookToFish);
  EXPECT_NEAR(r.camera->fieldOfView, 60.f, 0.01f);
  EXPECT_NEAR(glm::dot(r.cameraObject->transform().localRotation, start), 1.f, 1e-5f);

  // Quick casts, each thrown while the last one's view is still widening back: the view
  // still comes back to the scene's width.
  for (int cast = 0; cast < 3; ++cast) {
    r.rig->LookCameraToFish();
    r.rig->LookCameraToFish();
    r.GameSeconds(1.1);
    r.rig->StopLookCameraToFish();
    r.GameSeconds(0.5);
  }
  r.GameSeconds(1.1);
  EXPECT_NEAR(r.camera->fieldOfView, 60.f, 0.01f);
}

TEST(PlayerControllerCamera, FollowsTheBobberThenTheLandedFishNotTheBobbersOwnParts) {
  Rig r;
  // Dressed as the game's bobbers are: parts of its own come before any fish.
  for (const float side : {0.f, 2.f}) {
    engine::GameObject* part = r.e.CreateGameObject("Part", r.bobberObject);
    part->transform().localPosition = {side, 0.f, 0.f};
  }
  r.bobberBody->useGravity = false;
  r.rig->isBobberInRod = false;
  r.bobberObject->transform().SetPosition({0.f, 0.f, 8.f});
  r.rig->isNeedLookToFish = true;
  const auto looksAt = [&r](glm::vec3 point) {
    const engine::Transform& cam = r.cameraObject->transform();
    return glm::dot(cam.forward(), glm::normalize(point - cam.position()));
  };

  // While the cast is out the view follows the bobber itself.
  r.rig->isFishing = true;
  r.Frames(1);
  EXPECT_NEAR(looksAt(r.BobberAt()), 1.f, 1e-5f);

  // Reeling in a lost fish: still the bobber.
  r.rig->isFishing = false;
  r.Frames(1);
  EXPECT_NEAR(looksAt(r.BobberAt()), 1.f, 1e-5f);

  // Reeling in with a fish on the line: the view turns to the fish.
  engine::GameObject* fish = r.e.CreateGameObject("Fish", r.bobberObject);
  fish->transform().localPosition = {-1.f, 0.f, 0.f};
  r.rig->curFishTransform = fish;
  r.Frames(1);
  EXPECT_NEAR(looksAt(fish->transform().position()), 1.f, 1e-5f);
}
