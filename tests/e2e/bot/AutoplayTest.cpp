// The game binary played by its own bot: from a new save, through the menu into a tournament,
// headless, and the landed fish both in the printed state and in the save it leaves.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"
#include "support/TournamentScript.h"

using testsupport::RunGame;

TEST(Autoplay, HeadlessRunFromANewSaveLandsFishAndKeepsThem) {
  const auto save = testsupport::FreshSavePath("autoplay");
  // 75 s of play: the boot screen, the menu, the loading scene and the first fights.
  const auto r =
      RunGame("--headless --autoplay --frames 4500 --seed 2 --state --save " + save.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const auto state = testsupport::LastJsonLine(r.out);
  ASSERT_TRUE(state.is_object()) << r.out;
  EXPECT_EQ(state["scene"], "game");

  const auto& bot = state["bot"];
  EXPECT_GE(bot["landed"].get<int>(), 1) << bot.dump();
  EXPECT_EQ(bot["clickFailures"], 0) << bot.dump();

  const auto& match = state["components"]["GameController"];
  EXPECT_EQ(match["mode"], "tournament");
  EXPECT_GE(match["fishId"].get<int>(), 0) << match.dump();
  EXPECT_GT(match["curFishWeight"].get<double>(), 0.0);

  // A species landed for the first time is flagged in the store at once.
  auto caughtFlags = [](const nlohmann::json& prefs) {
    int n = 0;
    for (const auto& [key, value] : prefs.items())
      if (key.size() > 9 && key.ends_with("isCatched") && value == 1) ++n;
    return n;
  };
  const int caught = caughtFlags(state["prefs"]);
  EXPECT_GE(caught, 1) << state["prefs"].dump();

  // And those flags are on disk: a second run on the same save starts with them.
  const auto again = RunGame("--headless --frames 1 --state --save " + save.string());
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_EQ(caughtFlags(testsupport::LastJsonLine(again.out)["prefs"]), caught);
  // A failure that comes once under load is only understood with what both runs said.
  if (HasFailure()) ADD_FAILURE() << "first run:\n" << r.out << "\nsecond run:\n" << again.out;
  std::filesystem::remove(save);
}

TEST(Autoplay, InAScriptTheScriptChoosesAndTheBotPlaysThroughItsWaits) {
  const auto save = testsupport::FreshSavePath("autoplay-script");
  // The first state: the bot has left the boot screen alone; then the menu path every
  // tournament script takes (the bot closes the welcome panel on its way: it is no menu).
  const std::string script =
      "wait 2\nstate\n" + std::string(testsupport::kIntoTheFirstTournament) + "wait 50\nstate\n";
  const auto r =
      RunGame("--headless --autoplay --seed 4 --script - --save " + save.string(), script);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const std::size_t from = r.out.find('{');
  ASSERT_NE(from, std::string::npos) << r.out;
  const auto first =
      nlohmann::json::parse(r.out.substr(from, r.out.find('\n', from) - from), nullptr, false);
  ASSERT_TRUE(first.is_object()) << r.out;
  EXPECT_EQ(first["scene"], "boot");
  const auto last = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(last["scene"], "game");
  EXPECT_GE(last["components"]["GameController"]["fishId"].get<int>(), 0)
      << last["components"].dump();
  std::filesystem::remove(save);
}

TEST(Autoplay, WithoutTheFlagNobodyPlays) {
  const auto save = testsupport::FreshSavePath("no-autoplay");
  const auto r = RunGame("--headless --frames 600 --state --save " + save.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const auto state = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(state["scene"], "boot");
  EXPECT_FALSE(state.contains("bot"));
  std::filesystem::remove(save);
}

TEST(Autoplay, AScriptPlaysAWholeLevelZeroTournamentToItsEndPanel) {
  const auto save = testsupport::FreshSavePath("whole-tournament");
  // The script picks the match; the bot fishes through the long wait, as a person would.
  const std::string script = testsupport::kWholeTournamentScript;
  const auto r =
      RunGame("--headless --autoplay --seed 7 --state --script - --save " + save.string(), script);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // The last line is --state's, which adds what the bot did.
  auto state = testsupport::LastJsonLine(r.out);
  auto& menu = state["components"]["GameMenuController"];
  EXPECT_TRUE(menu.value("endGameShown", false)) << menu.dump();
  EXPECT_NE(menu["placeText"].get<std::string>().find("/5"), std::string::npos);
  EXPECT_FALSE(menu["rewardText"].get<std::string>().empty());
  EXPECT_GE(state["bot"].value("landed", 0), 1);
  auto& prefs = state["prefs"];
  EXPECT_TRUE(prefs.contains("playerExp")) << "the end of a tournament saves the profile";
  EXPECT_GT(prefs.value("playerExp", 0), 0);
  EXPECT_TRUE(prefs.contains("locationInfos0maxLevel"));
  std::filesystem::remove(save);
}
