/*
 * Drives the fish's fight state through direct calls and the touch layer's Swiped event, then
 * reads back health, icon colour, canPull and where the HUD sits on screen. Each test builds its
 * own FishScene, whose constructor sets the references and runs one frame, so Start is over before
 * the test acts. Time moves only through Frame and Run, at 60 steps a second, so the expected
 * health values come from counting whole ticks.
 */
#include "game/match/fight/FishController.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/match/fight/TouchController.h"
#include "tests/game/fight/FightFixture.h"

namespace {

constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1.f};

// The fish's state with its HUD: health bar (0..100) and icon on a canvas, the touch layer
// the match hands it, and the match itself.
struct FishScene : FightScene {
  FishScene() {
    touch = e.CreateGameObject("Touch")->AddComponent<TouchController>();
    match->touchs = touch;
    scenes::MatchWiring::Wire(*touch, *match);
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    bar = e.CreateGameObject("HealthBar", canvas)->AddComponent<engine::ui::Slider>();
    bar->SetMaxValue(100.f);
    // Hidden at first, so that a visible bar later proves StartFishing showed it.
    bar->gameObject()->SetActive(false);
    icon = e.CreateGameObject("FishState", canvas)->AddComponent<engine::ui::Image>();
    label = e.CreateGameObject("Distance", canvas);
    engine::ui::RectTransform::Of(*label);
    bobber = e.CreateGameObject("Bobber");
    fish = e.CreateGameObject("Fish")->AddComponent<FishController>();
    // These references have to be in place before the first frame: healthSliderGO is derived from
    // FishSlider, with no further call from the tests.
    fish->FishSlider = bar;
    fish->fishStateImage = icon;
    fish->distanceText = label;
    fish->bobber = bobber;
    fish->touchs = touch;
    Frame();  // Start
  }

  TouchController* touch = nullptr;
  engine::ui::Slider* bar = nullptr;
  engine::ui::Image* icon = nullptr;
  engine::GameObject* label = nullptr;
  engine::GameObject* bobber = nullptr;
  FishController* fish = nullptr;
};

}  // namespace

TEST(FishController, ABiteShowsAFreshRedFishAndTheEndHidesTheBar) {
  FishScene s;
  EXPECT_EQ(s.fish->healthSliderGO.get(), s.bar->gameObject());
  // A stale value, to show that a new fight refills health instead of going on from the last one.
  s.fish->health = 12.f;
  s.fish->StartFishing();
  EXPECT_TRUE(s.fish->fishing);
  EXPECT_TRUE(s.bar->gameObject()->activeSelf());
  EXPECT_EQ(s.fish->health, 100.f);
  EXPECT_EQ(s.bar->value(), 100.f);
  EXPECT_EQ(s.icon->color(), engine::colors::red);

  // Thirty seconds cost about 60 health, which leaves the fish tired, the state in which canPull
  // changes from frame to frame.
  s.Run(30);
  s.fish->StopFishing();
  const float health = s.fish->health;
  const bool canPull = s.fish->canPull;
  EXPECT_FALSE(s.bar->gameObject()->activeSelf());
  s.Run(3);
  EXPECT_EQ(s.fish->health, health);  // no tiring outside a fight, last values kept
  EXPECT_EQ(s.fish->canPull, canPull);
}

TEST(FishController, TiresTwoPerSecondOfFightAndStopsAtZeroSpent) {
  FishScene s;
  // The constructor's frame has already fed the tick timer; clearing it puts the ticks at whole
  // seconds from here.
  s.fish->currentTime = 0.f;
  s.fish->StartFishing();
  // The checks fall halfway between ticks, at 0.5, 1.5 and 3.5 s, where none, one and three ticks
  // have passed: 100, 98, 94. A frame of rounding cannot change the count.
  s.Run(0.5);
  EXPECT_EQ(s.fish->health, 100.f);
  s.Run(1.0);
  EXPECT_EQ(s.fish->health, 98.f);
  s.Run(2.0);
  EXPECT_EQ(s.fish->health, 94.f);
  EXPECT_EQ(s.bar->value(), 94.f);

  // One tick takes 2, so a health of 1 would go to -1 without the floor at zero.
  s.fish->health = 1.f;
  s.Run(1.0);
  EXPECT_EQ(s.fish->health, 0.f);
  EXPECT_TRUE(s.fish->spent()) << "worn down past zero";
  s.Run(1.0);
  EXPECT_EQ(s.fish->health, 0.f) << "never below zero";
  EXPECT_EQ(s.bar->value(), 0.f);
  EXPECT_EQ(s.icon->color(), kGray);

  // Paused: no tiring.
  s.e.clock().SetTimeScale(0.f);
  s.Run(3.0);
  EXPECT_EQ(s.fish->health, 0.f);
  // A new fight starts fresh.
  s.fish->StartFishing();
  EXPECT_FALSE(s.fish->spent());
}

TEST(FishController, TheFirstTickCanComeOnTheFirstFrameOfAFight) {
  FishScene s;
  s.Run(2.0);  // idle time still counts towards the tick
  s.fish->StartFishing();
  // Two idle seconds are paid as a single tick: 98, not 96.
  s.Frame();
  EXPECT_EQ(s.fish->health, 98.f);
}

TEST(FishController, EverySwipeCostsTwentyToTwentyNineHealth) {
  FishScene s;
  s.fish->StartFishing();
  std::set<int> costs;
  // With an even draw over ten costs, 300 swipes miss a given one with a chance of about 2e-14, so
  // the full set can be expected.
  for (int i = 0; i < 300; ++i) {
    // Refilled before each swipe, since a health near zero would cut the loss short and record a
    // cost below 20. No frame runs in the loop, so no tick mixes in either.
    s.fish->health = 100.f;
    const float before = s.fish->health;
    s.touch->Swiped.Raise();
    costs.insert(static_cast<int>(before - s.fish->health));
  }
  EXPECT_EQ(costs, (std::set<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
}

TEST(FishController, IconTurnsGreenWhenTiredAndGrayWhenExhausted) {
  // The health left is 51, 50, 1, 0 and 0; the last cost overshoots and so also checks the floor.
  const struct {
    float cost;
    engine::Color color;
  } cases[] = {{49.f, engine::colors::red},
               {50.f, engine::colors::green},  // exactly 50 is tired
               {99.f, engine::colors::green},
               {100.f, kGray},
               {130.f, kGray}};
  for (const auto& c : cases) {
    FishScene s;
    s.fish->StartFishing();
    // The icon is read with no frame in between, so ChangeHealth itself must recolour it.
    s.fish->ChangeHealth(c.cost);
    EXPECT_EQ(s.fish->health, std::max(0.f, 100.f - c.cost));
    EXPECT_EQ(s.icon->color(), c.color) << c.cost;
  }
}

TEST(FishController, CanPullAlternatesEveryFrameOnlyWhileTheFishIsTired) {
  FishScene s;
  s.fish->StartFishing();
  s.fish->ChangeHealth(40.f);  // 60: fresh
  for (int i = 0; i < 6; ++i) {
    s.Frame();
    EXPECT_FALSE(s.fish->canPull);
  }
  s.fish->ChangeHealth(10.f);  // 50: tired
  // canPull stayed false while the fish was fresh, so the first flip gives true.
  bool expected = true;
  for (int i = 0; i < 6; ++i) {
    s.Frame();
    EXPECT_EQ(s.fish->canPull, expected) << i;
    expected = !expected;
  }
  // Only 13 frames have run since the scene began, too few for a tick, so health is still 50; six
  // flips have brought canPull back to false.
  EXPECT_EQ(*s.fish->DescribeState(), (nlohmann::json{{"health", s.fish->health},
                                                      {"spent", false},
                                                      {"canPull", s.fish->canPull},
                                                      {"fishing", true}}));
}

TEST(FishController, LetsGoOfTheTouchLayerWhenDestroyed) {
  FishScene s;
  s.e.Destroy(s.fish->gameObject());
  s.Frame();
  s.touch->Swiped.Raise();
  // Zero also shows that nothing else in this scene is attached to Swiped.
  EXPECT_EQ(s.touch->Swiped.Count(), 0u);
}

TEST(FishController, GoesSafelyAfterTheTouchLayerItListenedTo) {
  FishScene s;
  s.e.Destroy(s.touch->gameObject());
  s.Frame();
  // Its attachment ended with the touch layer's event; letting go now touches nothing freed.
  s.e.Destroy(s.fish->gameObject());
  s.Frame();
  EXPECT_EQ(s.e.FindObjectOfType<FishController>(true), nullptr);
}

TEST(FishController, HealthBarAndDistanceLabelFollowTheBobberOnScreen) {
  FishScene s;
  // The camera appears after the fish's Start has run, so the fish must look it up later than
  // that.
  engine::GameObject* cam = s.e.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  const engine::Camera* camera = cam->AddComponent<engine::Camera>();
  s.bobber->transform().SetPosition({2.f, -1.f, 10.f});
  // Shown by hand because no fight is started: following the bobber does not depend on one.
  s.bar->gameObject()->SetActive(true);
  s.Frame();
  const glm::vec2 at(camera->WorldToScreenPoint(s.bobber->transform().position()));
  // Local (0, 0) is the pivot, so the comparison does not depend on the size of either element.
  const auto pivotOnScreen = [](engine::GameObject& o) {
    const engine::ui::RectFrame f = engine::ui::RectTransform::FrameOf(o);
    return f.LocalToScreen({0.f, 0.f});
  };
  const glm::vec2 barAt = pivotOnScreen(*s.bar->gameObject());
  const glm::vec2 labelAt = pivotOnScreen(*s.label);
  EXPECT_NEAR(barAt.x, at.x, 1e-2f);
  EXPECT_NEAR(barAt.y, at.y + 1.f, 1e-2f);
  EXPECT_NEAR(labelAt.x, at.x, 1e-2f);
  EXPECT_NEAR(labelAt.y, at.y + 20.f, 1e-2f);
}
