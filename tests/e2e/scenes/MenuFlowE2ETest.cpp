// A new player's way through the real menu, on the real binary and one save across restarts:
// tackle bought and equipped in the shop, a lake tournament won, the next level open, winter
// still locked with what it needs, then winter opened by a video for good.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

std::vector<nlohmann::json> StateLines(const std::string& out) {
  std::vector<nlohmann::json> states;
  std::size_t from = 0;
  while (from < out.size()) {
    std::size_t end = out.find('\n', from);
    if (end == std::string::npos) end = out.size();
    if (out[from] == '{') states.push_back(nlohmann::json::parse(out.substr(from, end - from)));
    from = end + 1;
  }
  return states;
}

// The text shown at a UI path, or "" when none is.
std::string TextAt(const nlohmann::json& state, const std::string& path) {
  for (const auto& t : state["ui"])
    if (t["path"] == path) return t["text"];
  return "";
}

int Pref(const nlohmann::json& state, const char* key) { return state["prefs"].value(key, -1); }

// With the bot playing, the bot closes the publisher's welcome panel itself.
constexpr const char* kPastTheBootScreenWithTheBot =
    "frames 1\n"
    "click Vesta_Canvas/HomePanel/StartButton\n"
    "wait 4.5\n";
constexpr const char* kWelcome = "click MenuCanvas/MessageBox/OkButton\n";
constexpr const char* kFirstChance = "MenuCanvas/ShopScreen/Statistic/Row0/Chance";

TEST(MenuFlowE2E, ANewPlayerEquipsWinsOpensTheNextLevelAndUnlocksWinterByVideo) {
  const auto save = testsupport::FreshSavePath("menu-flow");
  // The win rests on the bot's luck too: with this seed it takes the first place.
  const std::string args = "--headless --seed 8 --script - --save " + save.string();

  // 1. A development build starts with 2000: a rod and a line, each bought and equipped.
  const auto shop = testsupport::RunGame(args + " --dev",
                                         std::string(testsupport::kPastTheBootScreen) + kWelcome +
                                             "click MenuCanvas/MainScreen/ShopButton\n"
                                             "frames 2\n"
                                             "state\n"
                                             "click MenuCanvas/ShopScreen/NextButton\n"
                                             "click MenuCanvas/ShopScreen/BuyButton\n"
                                             "click MenuCanvas/ShopScreen/BuyButton\n"
                                             "frames 1\n"
                                             "state\n"
                                             "click MenuCanvas/ShopScreen/Tabs/LinesTab\n"
                                             "click MenuCanvas/ShopScreen/NextButton\n"
                                             "click MenuCanvas/ShopScreen/BuyButton\n"
                                             // 1200 spent: an achievement's notice
                                             "click MenuCanvas/MessageBox/OkButton\n"
                                             "click MenuCanvas/ShopScreen/BuyButton\n"
                                             "frames 1\n");
  ASSERT_EQ(shop.exitCode, 0) << shop.out;
  const auto shopStates = StateLines(shop.out);
  ASSERT_EQ(shopStates.size(), 2u) << shop.out;
  EXPECT_NE(TextAt(shopStates[0], kFirstChance), TextAt(shopStates[1], kFirstChance))
      << "the chance table follows the rod on show";

  // 2. After a restart (no longer a development build): money and owned tackle as left; then
  // the first lake tournament, played by the bot, and back to the menu.
  const std::string tournament =
      std::string(kPastTheBootScreenWithTheBot) +
      "state\n"
      "click MenuCanvas/MainScreen/TournamentButton\n"
      "click MenuCanvas/MessageBox/OkButton\n"
      "frames 1\n"
      "click MenuCanvas/LocationScreen/Location0\n"
      "frames 1\n"
      "click MenuCanvas/LevelScreen/Levels/Level1\n"
      "wait 240\n"
      "state\n"
      "click HUD/EndPanel/Box/MenuButton\n"
      "wait 2\n"
      "state\n"
      // The day's reward, still to collect, opens by itself.
      "click MenuCanvas/DailyRewardPanel/CollectButton\n"
      "click MenuCanvas/LevelScreen/BackButton\n"
      "frames 1\n"
      "state\n"
      "click MenuCanvas/LocationScreen/Location1/Lock/UnlockVideoButton\n"
      "wait 5\n"
      "state\n";
  const auto played = testsupport::RunGame(args + " --autoplay", tournament);
  ASSERT_EQ(played.exitCode, 0) << played.out.substr(
      played.out.size() > 3000 ? played.out.size() - 3000 : 0);
  const auto states = StateLines(played.out);
  ASSERT_EQ(states.size(), 5u) << played.out;
  const nlohmann::json& restarted = states[0];
  EXPECT_EQ(Pref(restarted, "money"), 2000 - 600 - 600);
  EXPECT_EQ(Pref(restarted, "rodsBought1"), 1);
  EXPECT_EQ(Pref(restarted, "linesBought1"), 1);
  EXPECT_EQ(Pref(restarted, "selectedRodId"), 1);
  EXPECT_EQ(Pref(restarted, "selectedLineId"), 1);

  const nlohmann::json& ended = states[1];
  ASSERT_EQ(ended["scene"], "game");
  const std::string place = ended["components"]["GameMenuController"]["placeText"];
  ASSERT_FALSE(place.empty()) << ended["components"].dump();
  EXPECT_LE(place[0], '3') << "the bot made the podium: " << place;
  EXPECT_EQ(Pref(ended, "locationInfos0maxLevel"), 1);
  EXPECT_EQ(Pref(ended, "tutorialShow"), 1) << "the first match's lesson was read";

  const nlohmann::json& back = states[2];
  EXPECT_EQ(back["scene"], "Menu");
  EXPECT_EQ(TextAt(back, "MenuCanvas/LevelScreen/Levels/Level2/Caption"), "Tournament #2")
      << "back from the match, the levels of the lake are on show";

  const nlohmann::json& list = states[3];
  EXPECT_EQ(TextAt(list, "MenuCanvas/LocationScreen/Location1/Lock/RequiredLevel"),
            "Requires level 3");

  const nlohmann::json& unlocked = states[4];
  EXPECT_EQ(Pref(unlocked, "LevelUnlocked"), 1);
  EXPECT_EQ(TextAt(unlocked, "MenuCanvas/LocationScreen/Location1/Lock/RequiredLevel"), "");

  // 3. Another restart: winter opens on its card at once, and its levels are one click away.
  const auto again = testsupport::RunGame(args, std::string(testsupport::kPastTheBootScreen) +
                                                    "click MenuCanvas/MainScreen/TournamentButton\n"
                                                    "click MenuCanvas/MessageBox/OkButton\n"
                                                    "frames 1\n"
                                                    "click MenuCanvas/LocationScreen/Location1\n"
                                                    "frames 1\n"
                                                    "click MenuCanvas/LevelScreen/Levels/Level1\n"
                                                    "frames 3\n"
                                                    "state\n"
                                                    "wait 3\n"
                                                    "click HUD/MessageBox/OkButton\n"
                                                    "wait 1\n"
                                                    "state\n");
  ASSERT_EQ(again.exitCode, 0) << again.out;
  const auto winter = StateLines(again.out);
  ASSERT_EQ(winter.size(), 2u) << again.out;
  EXPECT_NE(winter[0]["scene"], "Menu");
  // The lesson was read once: this match runs on after its welcome.
  EXPECT_EQ(winter[1]["timeScale"], 1.0);
  for (const auto& t : winter[1]["ui"])
    EXPECT_EQ(t["path"].get<std::string>().rfind("HUD/Tutorial", 0), std::string::npos)
        << t["path"];
  std::filesystem::remove(save);
}

}  // namespace
