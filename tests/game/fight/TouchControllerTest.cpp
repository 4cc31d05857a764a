#include "game/match/fight/TouchController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/tween/TweenSystem.h"
#include "tests/game/fight/FightFixture.h"

namespace {

struct Recogniser : FightScene {
  Recogniser() {
    touch = e.CreateGameObject("Touch")->AddComponent<TouchController>();
    match->touchs = touch;
    scenes::MatchWiring::Wire(*touch, *match);
    touch->MoveLeft.Connect([this] { ++left; });
    touch->MoveRight.Connect([this] { ++right; });
    touch->MoveUp.Connect([this] { ++up; });
    touch->MoveDown.Connect([this] { ++down; });
    touch->Swiped.Connect([this] { ++swiped; });
    engine::GameObject* cam = e.CreateGameObject("Main Camera");
    cam->tag = "MainCamera";
    camera = cam->AddComponent<engine::Camera>();
    e.log().AddSink(log);
    match->swipeShowNow = true;
  }

  int directions() const { return left + right + up + down; }
  bool Logged(const std::string& line) const {
    for (const auto& entry : log->entries)
      if (entry.message == line) return true;
    return false;
  }
  bool CameraShaking() {
    return e.System<engine::TweenSystem>().rotationShakes().IsShaking(*camera->gameObject());
  }

  TouchController* touch = nullptr;
  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  int left = 0, right = 0, up = 0, down = 0, swiped = 0;
};

enum class Dir { None, Left, Right, Up, Down };

}  // namespace

TEST(TouchController, ClassifiesAReleasedDragByItsLongerThanThresholdAxis) {
  const glm::vec2 start{600.f, 400.f};
  const struct {
    glm::vec2 end;
    Dir expected;
    const char* line;
  } cases[] = {
      {{350.f, 400.f}, Dir::Left, "moveLeft"},
      {{850.f, 400.f}, Dir::Right, "moveRight"},
      {{600.f, 650.f}, Dir::Up, "moveUp"},  // y grows upwards
      {{600.f, 150.f}, Dir::Down, "moveDown"},
      {{350.f, 150.f}, Dir::Left, "moveLeft"},   // diagonal: the horizontal tests come first
      {{399.5f, 400.f}, Dir::Left, "moveLeft"},  // 200.5 px
      {{800.f, 400.f}, Dir::None, nullptr},      // exactly 200 px is not enough
      {{600.f, 600.f}, Dir::None, nullptr},
      {{750.f, 550.f}, Dir::None, nullptr},
  };
  for (const auto& c : cases) {
    Recogniser r;
    r.Drag(start, c.end);
    const int counts[] = {0, r.left, r.right, r.up, r.down};
    const int expectedIndex = static_cast<int>(c.expected);
    SCOPED_TRACE(testing::Message() << c.end.x << "," << c.end.y);
    EXPECT_EQ(r.directions(), c.expected == Dir::None ? 0 : 1);
    if (c.expected != Dir::None) {
      EXPECT_EQ(counts[expectedIndex], 1);
      EXPECT_TRUE(r.Logged(c.line));
      EXPECT_TRUE(r.CameraShaking());
    }
    EXPECT_EQ(r.swiped, c.expected == Dir::None ? 0 : 1);
    EXPECT_FALSE(r.touch->isDown);  // an evaluated release ends the gesture
  }
}

TEST(TouchController, OwnHandlersRunBeforeTheMatchsAndRaiseSwipedOncePerSwipe) {
  Recogniser r;
  std::string order;
  r.touch->Swiped.Connect([&] { order += "swiped "; });
  r.touch->MoveLeft.Connect([&] { order += "match "; });
  r.Drag({600.f, 400.f}, {300.f, 400.f});
  EXPECT_EQ(order, "swiped match ");
  r.Drag({600.f, 400.f}, {600.f, 700.f});
  EXPECT_EQ(r.swiped, 2);
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.up, 1);
}

TEST(TouchController, ReleasesWhileNoSwipeIsAwaitedOrWhilePausedAreIgnored) {
  for (const bool paused : {false, true}) {
    Recogniser r;
    SCOPED_TRACE(paused ? "paused" : "no hint");
    if (paused) {
      r.e.clock().SetTimeScale(0.f);
    } else {
      r.match->swipeShowNow = false;
    }
    r.Drag({600.f, 400.f}, {300.f, 400.f});
    EXPECT_EQ(r.directions(), 0);
    EXPECT_EQ(r.swiped, 0);
    EXPECT_FALSE(r.Logged("moveLeft"));
    EXPECT_FALSE(r.CameraShaking());
    EXPECT_TRUE(r.touch->isDown);  // still tracking: the retouch timer re-samples on
  }
}

TEST(TouchController, AHoldLongerThanTheRetouchTimeIsMeasuredFromTheLastResample) {
  const struct {
    double releaseAfter;
    int lefts;
  } cases[] = {{0.5, 1}, {1.0, 0}};
  for (const auto& c : cases) {
    Recogniser r;
    SCOPED_TRACE(c.releaseAfter);
    r.input().PushMouseDown({600.f, 400.f});
    r.Frame();
    r.Run(0.3);
    r.input().PushMouseMove({500.f, 400.f});  // the finger rests here when the timer re-samples
    r.Run(c.releaseAfter - 0.3);
    r.input().PushMouseUp({350.f, 400.f});  // 250 px from the press, 150 px from (500, 400)
    r.Frame();
    EXPECT_EQ(r.left, c.lefts);
    EXPECT_EQ(r.directions(), c.lefts);
  }
}

TEST(TouchController, TheRetouchTimerKeepsResamplingAfterAnIgnoredRelease) {
  Recogniser r;
  r.match->swipeShowNow = false;
  r.Drag({600.f, 400.f}, {600.f, 400.f});
  ASSERT_TRUE(r.touch->isDown);
  r.input().PushMouseMove({900.f, 100.f});
  r.Run(1.0);
  EXPECT_EQ(r.touch->startTouchPosition, glm::vec3(900.f, 100.f, 0.f));
  EXPECT_LT(r.touch->timer, r.touch->timeToRetouch);
}

// No match at all: the layer asks only its callback whether a swipe is awaited.
TEST(TouchController, CountsADragOnlyWhileItsFakeMatchAwaitsASwipe) {
  engine::Engine e;
  engine::GameObject* cam = e.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->AddComponent<engine::Camera>();
  auto* touch = e.CreateGameObject("Touch")->AddComponent<TouchController>();
  bool awaited = false;
  touch->isSwipeAwaited = [&] { return awaited; };
  int left = 0;
  touch->MoveLeft.Connect([&] { ++left; });
  auto drag = [&] {
    e.System<engine::Input>().PushMouseDown({600.f, 400.f});
    e.Step(1.0 / 60);
    e.System<engine::Input>().PushMouseUp({350.f, 400.f});
    e.Step(1.0 / 60);
  };
  drag();
  EXPECT_EQ(left, 0);
  awaited = true;
  drag();
  EXPECT_EQ(left, 1);
}

// A keyboard (or a gamepad's d-pad) answers a hint with the arrow of its side, as a swipe
// would: once per press, and only while a hint waits and the game runs.
TEST(TouchController, AnArrowKeyAnswersAnAwaitedHintOncePerPress) {
  const struct {
    const char* key;
    Dir expected;
  } cases[] = {{"Left", Dir::Left},
               {"D", Dir::Right},
               {"Up", Dir::Up},
               {"S", Dir::Down},
               {"Space", Dir::None}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    Recogniser r;
    r.input().PushKeyDown(c.key);
    r.Run(0.5);  // held: still one answer
    r.input().PushKeyUp(c.key);
    r.Frame();
    const int counts[] = {0, r.left, r.right, r.up, r.down};
    EXPECT_EQ(r.directions(), c.expected == Dir::None ? 0 : 1);
    if (c.expected != Dir::None) {
      EXPECT_EQ(counts[static_cast<int>(c.expected)], 1);
      EXPECT_EQ(r.swiped, 1);
    }
  }
  for (const bool paused : {false, true}) {
    Recogniser r;
    SCOPED_TRACE(paused ? "paused" : "no hint");
    if (paused) r.e.clock().SetTimeScale(0.f);
    else r.match->swipeShowNow = false;
    r.input().PushKeyDown("Left");
    r.Frame();
    EXPECT_EQ(r.directions(), 0);
  }
}
