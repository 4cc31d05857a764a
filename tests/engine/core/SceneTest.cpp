#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using engine::Engine;

TEST(Scenes, LoadingReplacesTheSceneButKeepsSurvivors) {
  Engine e;
  e.scenes().Register("Menu", 1, [&](engine::Scene&) { e.CreateGameObject("menuThing"); });
  e.scenes().Register("game", 3, [&](engine::Scene&) { e.CreateGameObject("gameThing"); });
  e.scenes().LoadSceneNow("Menu");
  engine::Ref<engine::GameObject> keeper = e.CreateGameObject("keeper");
  e.scenes().DontDestroyOnLoad(*keeper);
  engine::Ref<engine::GameObject> menuThing = e.Find("menuThing");

  e.scenes().LoadScene("game");
  EXPECT_TRUE(menuThing) << "the load happens at the end of the frame";
  e.Step(0.01);
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "game");
  EXPECT_FALSE(menuThing);
  EXPECT_TRUE(keeper);
  EXPECT_NE(e.Find("gameThing"), nullptr);
  EXPECT_EQ(e.scenes().NameOfBuildIndex(3), "game");
}

TEST(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
  Engine e;
  e.scenes().Register("loading", 2, [](engine::Scene&) {});
  e.scenes().Register("game", 3, [](engine::Scene&) {});
  e.scenes().LoadSceneNow("loading");
  auto op = e.scenes().LoadSceneAsync("game");
  ASSERT_TRUE(op);
  op->allowSceneActivation = false;
  float last = -1;
  for (int i = 0; i < 20; ++i) {
    e.Step(0.01);
    EXPECT_GE(op->progress(), last);
    last = op->progress();
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "loading");
  op->allowSceneActivation = true;
  e.Step(0.01);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(e.scenes().GetActiveScene().name(), "game");
}

TEST(Scenes, AnUnknownSceneIsLoggedNotLoaded) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  EXPECT_EQ(e.scenes().LoadSceneAsync("nowhere"), nullptr);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Error, "nowhere"));
}
