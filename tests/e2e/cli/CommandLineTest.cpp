#include <gtest/gtest.h>

#include "support/GameProcess.h"

using testsupport::RunGame;

TEST(CommandLine, HelpAndBadArguments) {
  const auto help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);

  for (const char* bad : {"--frames", "--frames many", "--seed -1", "--nonsense", "--lang Klingon",
                          "--script x.txt", "--data /nonexistent/dir"}) {
    const auto r = RunGame(bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.out.find("fishing: "), std::string::npos) << bad << ": " << r.out;
  }
}

TEST(CommandLine, HeadlessRunPrintsTheState) {
  const auto save = testsupport::FreshSavePath("state");
  const auto r = RunGame("--headless --frames 30 --seed 3 --state --save " + save.string());
  ASSERT_EQ(r.exitCode, 0) << r.out;
  const auto state = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(state["scene"], "Menu");
  // A new profile is welcomed by a message box, which holds game time until it is closed.
  EXPECT_EQ(state["timeScale"], 0.0);
  const double gameTime = state["gameTime"];
  EXPECT_LT(gameTime, 0.05);
  EXPECT_TRUE(state["prefs"].is_object());
  std::filesystem::remove(save);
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
      "click Nowhere/Button\n"
      "state\n";
  const auto r = RunGame("--headless --script - --save " + save.string(), script);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("script line 7"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Nowhere/Button"), std::string::npos);
  const auto state = testsupport::LastJsonLine(r.out);
  EXPECT_EQ(state["prefs"]["custom"], "hello world");
  // The welcome box held the game from its second frame until it was closed.
  EXPECT_NEAR(state["gameTime"].get<double>(), 0.5 + 2.0 / 60, 1e-3);
  EXPECT_TRUE(state["ui"].is_array());
  EXPECT_TRUE(state["log"].is_array());
  EXPECT_TRUE(state["components"].is_object());

  for (const char* bad : {"wait soon\n", "frames -3\n", "swipe sideways\n", "key Nokey down\n",
                          "pref k int 1.5\n", "load Atlantis\n", "axis Horizontal 7\n", "dance\n",
                          "wait 1e308\n", "wait 90000\n", "frames 9223372036854775807\n"}) {
    const auto b = RunGame("--headless --script - --save " + save.string(), bad);
    EXPECT_EQ(b.exitCode, 2) << bad;
    EXPECT_NE(b.out.find("script line 1"), std::string::npos) << bad << b.out;
  }
  std::filesystem::remove(save);
}
