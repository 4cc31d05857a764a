// The game on the keys alone, on the real binary: a new player goes from the menu into a lake
// tournament and lands a fish with nothing but Return, the arrows and Space, looking at what
// the screen shows (the focus frame, the boxes, the tension bar, the hints) as a person at a
// keyboard would. No click, no drag, no pointer at all.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/GameSession.h"

namespace {

bool Showing(const nlohmann::json& state, const std::string& prefix) {
  for (const auto& t : state["ui"])
    if (t["path"].get<std::string>().rfind(prefix, 0) == 0) return true;
  return false;
}

std::string Focused(const nlohmann::json& state) {
  const auto nav = state["components"].value("FocusNavigator", nlohmann::json::object());
  return nav.value("focused", nlohmann::json()).is_string() ? nav["focused"].get<std::string>()
                                                            : "";
}

TEST(KeyboardOnlyE2E, TheKeysAloneStartATournamentFromTheMenuAndLandAFish) {
  const auto save = testsupport::FreshSavePath("keyboard-only");
  testsupport::GameSession game("--headless --scene Menu --seed 5 --script - --save " +
                                save.string());
  auto tap = [&](const std::string& key) {
    game.Send("key " + key + " down\nframes 2\nkey " + key + " up\nframes 2\n");
  };

  // The menu: every box closed with Return as it comes (the greeting, the day's reward), then
  // the focus frame walked to the tournaments, the lake and its first level.
  nlohmann::json s;
  for (int step = 0; step < 60; ++step) {
    game.Send("wait 0.3\n");
    s = game.State();
    ASSERT_FALSE(s.is_null()) << game.transcript();
    if (s["scene"] != "Menu") break;
    if (Showing(s, "MenuCanvas/MessageBox/") || Showing(s, "MenuCanvas/DailyRewardPanel/")) {
      tap("Return");
      continue;
    }
    std::string target = "MenuCanvas/MainScreen/TournamentButton";
    const char* toward = "Up";
    if (Showing(s, "MenuCanvas/LevelScreen/")) {
      target = "MenuCanvas/LevelScreen/Levels/Level1";
      toward = "Left";
    } else if (Showing(s, "MenuCanvas/LocationScreen/")) {
      target = "MenuCanvas/LocationScreen/Location0";
      toward = "Left";
    }
    tap(Focused(s) == target ? "Return" : toward);
  }
  for (int step = 0; step < 20 && s["scene"] != "game"; ++step) {
    game.Send("wait 0.5\n");
    s = game.State();
    ASSERT_FALSE(s.is_null()) << game.transcript();
  }
  ASSERT_EQ(s["scene"], "game") << Focused(s);
  EXPECT_EQ(s["components"]["GameController"]["mode"], "tournament");

  // The match: boxes and the lesson's pages by Return, the cast by two taps of Space, the
  // tension kept in its band by holding and letting go of Space, the hints by the arrows.
  bool holding = false;
  double landed = 0;
  for (int step = 0; step < 4000 && landed <= 0; ++step) {
    game.Send("frames 2\n");
    s = game.State();
    ASSERT_FALSE(s.is_null()) << game.transcript();
    ASSERT_EQ(s["scene"], "game");
    ASSERT_FALSE(Showing(s, "HUD/EndPanel/")) << "the clock ran out before a fish was landed";
    const auto& match = s["components"]["GameController"];
    const std::string cast = match["cast"];
    if (cast != "Fight" && holding) {
      game.Send("key Space up\n");
      holding = false;
    }
    if (Showing(s, "HUD/MessageBox/") || Showing(s, "HUD/Tutorial/") ||
        Showing(s, "HUD/SaleOffer/")) {
      tap("Return");
    } else if (cast == "Ready") {
      tap("Space");  // the casting bar
      game.Send("wait 0.3\n");
    } else if (cast == "Aiming") {
      tap("Space");  // the throw
    } else if (cast == "Fight") {
      const auto& awaited = match["swipeAwaited"];
      if (awaited == "left" || awaited == "right" || awaited == "up") {
        const std::string side = awaited;
        tap(side == "left" ? "Left" : side == "right" ? "Right" : "Up");
      } else {
        // A tired fish holds the bar in the middle: then the held key reels it in.
        const double tension = match["tension"];
        if (!holding && tension <= 0.5) {
          game.Send("key Space down\n");
          holding = true;
        } else if (holding && tension > 0.55) {
          game.Send("key Space up\n");
          holding = false;
        }
      }
    }
    landed = s["components"]["PlayerTableController"]["rows"][0]["total"];
  }
  EXPECT_GT(landed, 0.0) << "no fish landed";
  EXPECT_EQ(game.Finish(), 0) << game.transcript();
  std::filesystem::remove(save);
}

}  // namespace
