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
  EXPECT_EQ(state["timeScale"], 1.0);
  const double gameTime = state["gameTime"];
  EXPECT_NEAR(gameTime, 0.5, 1e-3);
  EXPECT_TRUE(state["prefs"].is_object());
  std::filesystem::remove(save);
}
