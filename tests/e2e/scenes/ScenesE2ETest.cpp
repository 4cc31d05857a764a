/*
 * Plays one headless run of the game from a script of clicks and waits, then checks the two JSON
 * states that the script asks for. StateLines picks those states out of the printed output in
 * order, so the place of each "state" command in the script decides which index the checks read.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

namespace {

// Keeps only lines whose first character is '{'; other output, blank lines included, is skipped. A
// line that starts with '{' but is not valid JSON makes parse throw.
std::vector<nlohmann::json> StateLines(const std::string& out) {
  std::vector<nlohmann::json> states;
  std::size_t from = 0;
  while (from < out.size()) {
    std::size_t end = out.find('\n', from);
    // A last line without a newline is still read; from then lands past the end and stops the
    // loop.
    if (end == std::string::npos) end = out.size();
    if (out[from] == '{') states.push_back(nlohmann::json::parse(out.substr(from, end - from)));
    from = end + 1;
  }
  return states;
}

// From the boot screen to a cast in the water, by the paths a player's taps take.
TEST(ScenesE2E, AScriptPlaysFromTheBootScreenToACast) {
  const auto save = testsupport::FreshSavePath("scenes");
  // The first state must come before the click on OkButton, while the message still holds time at
  // 0. The second follows both FishingButton clicks and a wait of 4.
  const std::string script = std::string(testsupport::kPastTheBootScreen) +
                             "click MenuCanvas/MessageBox/OkButton\n"
                             "click MenuCanvas/MainScreen/TournamentButton\n"
                             "click MenuCanvas/MessageBox/OkButton\n"
                             "frames 1\n"
                             "click MenuCanvas/LocationScreen/Location0\n"
                             "frames 1\n"
                             "click MenuCanvas/LevelScreen/Levels/Level1\n"
                             "wait 0.5\n"
                             "state\n"
                             "click HUD/MessageBox/OkButton\n" +
                             testsupport::kThroughTheLesson +
                             "click HUD/FishingButton\n"
                             "wait 0.4\n"
                             "click HUD/FishingButton\n"
                             "wait 4\n"
                             "state\n";
  const auto run =
      testsupport::RunGame("--headless --seed 2 --script - --save " + save.string(), script);
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const auto states = StateLines(run.out);
  // Stops here on a wrong count, since states[0] and states[1] are indexed below.
  ASSERT_EQ(states.size(), 2u) << run.out;

  const nlohmann::json& arrived = states[0];
  EXPECT_EQ(arrived["scene"], "game");
  EXPECT_EQ(arrived["timeScale"], 0.0) << "the welcome message holds the match";
  EXPECT_EQ(arrived["components"]["GameController"]["mode"], "tournament");
  EXPECT_EQ(arrived["components"]["PlayerTableController"]["rows"].size(), 5u);

  const nlohmann::json& cast = states[1];
  EXPECT_EQ(cast["timeScale"], 1.0);
  EXPECT_EQ(cast["components"]["PlayerController"]["isBobberInRod"], false);
  EXPECT_FALSE(cast["components"]["PlayerController"]["possibleFish"].empty())
      << "the cast came down among fish";
  std::filesystem::remove(save);
}

}  // namespace
