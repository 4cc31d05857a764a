#include "game/match/controller/Poppup.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Text.h"

namespace {

struct Box {
  Box() {
    engine::GameObject* panel = e.CreateGameObject("Panel");
    panel->SetActive(false);
    poppup = e.CreateGameObject("Poppup")->AddComponent<Poppup>();
    poppup->poppupGO = panel;
    poppup->messageText = panel->AddComponent<engine::ui::Text>();
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) e.Step(1.0 / 60);
  }

  engine::Engine e;
  Poppup* poppup;
};

}  // namespace

TEST(Poppup, ShowStopsTheGameUntilClosed) {
  Box b;
  b.poppup->Show("Hello");
  EXPECT_TRUE(b.poppup->isShown());
  EXPECT_EQ(b.poppup->messageText->text(), "Hello");
  EXPECT_EQ(b.e.clock().timeScale(), 0.f);
  EXPECT_EQ(*b.poppup->DescribeState(), (nlohmann::json{{"shown", true}, {"text", "Hello"}}));

  // Game time is stopped, so the auto-hide wait does not run.
  b.Run(5);
  EXPECT_TRUE(b.poppup->isShown());

  b.poppup->Show("Second");  // replaces the text
  EXPECT_EQ(b.poppup->messageText->text(), "Second");
  b.poppup->Hide();
  EXPECT_FALSE(b.poppup->isShown());
  EXPECT_EQ(b.e.clock().timeScale(), 1.f);
  EXPECT_EQ(b.poppup->DescribeState()->at("shown"), false);
}

TEST(Poppup, AutoHideRunsOnceTimeIsRestoredAndRestartsOnANewShow) {
  Box b;
  b.poppup->Show("One");
  b.e.clock().SetTimeScale(1.f);  // something else let time run behind the box
  b.Run(1.5);
  b.poppup->Show("Two");  // a new text waits its own full time
  b.e.clock().SetTimeScale(1.f);
  b.Run(1.);
  EXPECT_TRUE(b.poppup->isShown());
  b.Run(1.1);
  EXPECT_FALSE(b.poppup->isShown());
  EXPECT_EQ(b.e.clock().timeScale(), 1.f);
}

TEST(Poppup, ClosingWithShowAddKeepsTheGameStopped) {
  Box b;
  b.poppup->showAdd = true;
  b.poppup->Show("Victory");
  b.poppup->Hide();
  EXPECT_FALSE(b.poppup->isShown());
  EXPECT_FALSE(b.poppup->showAdd);
  EXPECT_EQ(b.e.clock().timeScale(), 0.f);

  // Only once: the next close lets the game run.
  b.poppup->Show("Next");
  b.poppup->Hide();
  EXPECT_EQ(b.e.clock().timeScale(), 1.f);
}
