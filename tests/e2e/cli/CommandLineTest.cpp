#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

using testsupport::RunGame;

TEST(CommandLine, HelpAndBadArguments) {
  const auto help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  for (const char* bad :
       {"--frames", "--frames many", "--seed -1", "--nonsense", "--lang Klingon", "--script x.txt",
        "--data /nonexistent/dir", "--now '9999-12-31 23:59:59'", "--now '1969-12-31 23:00:00'"}) {
    const auto r = RunGame(bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.out.find("fishing: "), std::string::npos) << bad << ": " << r.out;
  }
  // An output that cannot be written fails the run rather than ending it as if it had worked.
  const auto save = testsupport::FreshSavePath("outputs");
  for (const char* unwritable :
       {"--record /nonexistent/dir/run.replay", "--audio-out /nonexistent/dir/run.wav"}) {
    const auto r =
        RunGame(std::string("--headless --frames 2 --save ") + save.string() + " " + unwritable);
    EXPECT_EQ(r.exitCode, 1) << unwritable;
    EXPECT_NE(r.out.find("fishing: cannot write"), std::string::npos) << unwritable << r.out;
  }
  // A folder reads as a stream with nothing in it: it must not pass for an empty script.
  for (const char* unreadable : {"--script /nonexistent/dir/run.txt", "--script /"}) {
    const auto r = RunGame(std::string("--headless --save ") + save.string() + " " + unreadable);
    EXPECT_EQ(r.exitCode, 2) << unreadable;
    EXPECT_NE(r.out.find("fishing: cannot read script"), std::string::npos) << unreadable << r.out;
  }
  std::filesystem::remove(save);
}

TEST(CommandLine, HeadlessRunPrintsTheState) {
  const auto save = testsupport::FreshSavePath("state");
  const auto r = RunGame("--headless --frames 30 --seed 3 --state --save " + save.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const auto state = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(state["scene"], "boot");
  EXPECT_EQ(state["timeScale"], 1.0);
  const double gameTime = state["gameTime"];
  EXPECT_NEAR(gameTime, 0.5, 1e-3);
  EXPECT_TRUE(state["prefs"].is_object());
  std::filesystem::remove(save);
}

TEST(CommandLine, TheBootScreenStartsTheMenuAndEveryClickShowsTheAdItAskedFor) {
  const auto save = testsupport::FreshSavePath("boot");
  const std::string script =
      "frames 1\n"
      "click Vesta_Canvas/HomePanel/StartButton\n"
      "wait 4.5\n"
      "state\n"
      "click Vesta_Canvas/PausePanel/Box/Vesta_ContinueButton\n"
      "frames 1\n"
      "click MenuCanvas/MessageBox/OkButton\n"
      "click MenuCanvas/MainScreen/TournamentButton\n"
      "state\n";
  const auto r = RunGame("--headless --script - --save " + save.string(), script);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::vector<nlohmann::json> states;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line.front() == '{') states.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(states.size(), 2u) << r.out;
  // In the menu behind the welcome panel, which froze the game and asked for both interstitials.
  EXPECT_EQ(states[0]["scene"], "Menu");
  EXPECT_EQ(states[0]["timeScale"], 0.0);
  std::vector<std::string> asked;
  for (const auto& call : states[1]["publisher"]["calls"]) asked.push_back(call["method"]);
  // Start, the welcome's two interstitials, the menu's own welcome box closing, the mode.
  EXPECT_EQ(asked, (std::vector<std::string>{"ShowADOnPlay", "ShowOPPO", "ShowVIVO",
                                             "ShowADOnAnyWhere", "ShowADOnPlay"}));

  // --scene still starts anywhere, with the ads working there too.
  const auto fresh = testsupport::FreshSavePath("boot-direct");
  const auto direct = RunGame("--headless --scene Menu --script - --save " + fresh.string(),
                              "frames 1\nclick MenuCanvas/MessageBox/OkButton\n"
                              "click MenuCanvas/MainScreen/TournamentButton\nstate\n");
  ASSERT_EQ(direct.exitCode, 0) << direct.out;
  const auto last = testsupport::LastJsonLine(direct.out);
  EXPECT_EQ(last["publisher"]["calls"].back()["method"], "ShowADOnPlay");
  std::filesystem::remove(save);
  std::filesystem::remove(fresh);
}

TEST(ScriptDriver, RunsCommandsAndStopsAtABadLineNamingIt) {
  const auto save = testsupport::FreshSavePath("script");
  const std::string script =
      "# a comment line\n"
      "frames 6   # trailing comment\n"
      "click MenuCanvas/MessageBox/OkButton\n"
      "wait 0.5\n"
      "pref custom string hello world\n"
      "state\n"
      "press 0 0\n"
      "release 1279 719\n"
      "click Nowhere/Button\n"
      "state\n";
  // Straight into the menu, whose welcome box the script closes.
  const auto r = RunGame("--headless --scene Menu --script - --save " + save.string(), script);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("script line 9"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Nowhere/Button"), std::string::npos);
  const auto state = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(state["prefs"]["custom"], "hello world");
  // The welcome box held the game from its second frame until it was closed.
  EXPECT_NEAR(state["gameTime"].get<double>(), 0.5 + 2.0 / 60, 1e-3);
  EXPECT_TRUE(state["ui"].is_array());
  EXPECT_TRUE(state["log"].is_array());
  EXPECT_TRUE(state["components"].is_object());

  for (const char* bad : {"wait soon\n",
                          "frames -3\n",
                          "swipe sideways\n",
                          "key Nokey down\n",
                          "pref k int 1.5\n",
                          "load Atlantis\n",
                          "axis Horizontal 7\n",
                          "dance\n",
                          "wait 1e308\n",
                          "wait 90000\n",
                          "frames 9223372036854775807\n",
                          "axis Sideways 0.5\n",
                          "pref k float 1e39\n",
                          "press -1 10\n",
                          "press 10 -0.5\n",
                          "press 1280 10\n",
                          "release 10 720\n",
                          "press 1e9 1e9\n",
                          "clock +365000000d\n",
                          "clock +100000d\n",
                          "clock -30000d\n"}) {
    const auto b = RunGame("--headless --script - --save " + save.string(), bad);
    EXPECT_EQ(b.exitCode, 2) << bad;
    EXPECT_NE(b.out.find("script line 1"), std::string::npos) << bad << b.out;
  }
  // A line of binary bytes, or of megabytes, still gives a message a terminal can show.
  for (const std::string& odd :
       {std::string("\x1b[2J\x07\x01garbage\n"), "frames " + std::string(1'000'000, '1') + "\n"}) {
    const auto b = RunGame("--headless --script - --save " + save.string(), odd);
    EXPECT_EQ(b.exitCode, 2);
    EXPECT_NE(b.out.find("script line 1"), std::string::npos) << b.out.substr(0, 400);
    EXPECT_LT(b.out.size(), 2000u);
    EXPECT_EQ(b.out.find_first_of("\x1b\x07\x01"), std::string::npos) << b.out.substr(0, 400);
  }
  std::filesystem::remove(save);
}
