// A recorded run played back in a fresh process ends in the same state, and a replay that is
// not one is refused with the line that is wrong.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/GameProcess.h"

using testsupport::RunGame;

namespace {

std::filesystem::path TempFile(const std::string& name) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const auto p = std::filesystem::temp_directory_path() /
                 ("fishing-replay-" + std::string(test->name()) + "-" +
                  std::to_string(static_cast<long>(::getpid())) + "-" + name);
  std::filesystem::remove(p);
  return p;
}

}  // namespace

// The parts of the state a replay must reproduce (the bot's own tally is not the game's).
void ExpectSameRun(const nlohmann::json& recorded, const nlohmann::json& replayed) {
  for (const char* part : {"scene", "gameTime", "timeScale", "prefs", "components", "ui"})
    EXPECT_EQ(replayed[part], recorded[part]) << part;
}

TEST(Replay, ARecordedTournamentPlaysBackToTheSameStateWithoutTouchingTheSave) {
  const auto save = testsupport::FreshSavePath("replay");
  const auto replay = TempFile("tournament.txt");
  // The bot finds its own way through the menus into a tournament: its taps and drags go
  // through the input model and its clicks by path through the event system, both recorded;
  // its own dice are not the game's, so the replay, which has no bot, sees the same game.
  const auto live = RunGame("--headless --autoplay --seed 11 --frames 3600 --state --record " +
                            replay.string() + " --save " + save.string());
  ASSERT_EQ(live.exitCode, 0) << live.out;
  const auto recorded = testsupport::LastJsonLine(live.out);
  ASSERT_TRUE(recorded.is_object()) << live.out;
  ASSERT_EQ(recorded["scene"], "game");
  ASSERT_GE(recorded["bot"]["landed"].get<int>(), 1) << "the run should hold a whole fight";
  const auto savedBefore = std::filesystem::last_write_time(save);

  const auto played = RunGame("--headless --state --replay " + replay.string());
  ASSERT_EQ(played.exitCode, 0) << played.out;
  ExpectSameRun(recorded, testsupport::LastJsonLine(played.out));
  EXPECT_EQ(std::filesystem::last_write_time(save), savedBefore) << "a replay plays on a copy";
  std::filesystem::remove(save);
  std::filesystem::remove(replay);
}

TEST(Replay, AScriptsOwnCommandsAreRecordedToo) {
  const auto save = testsupport::FreshSavePath("replay-script");
  const auto replay = TempFile("script.txt");
  const auto live = RunGame(
      "--headless --state --script - --record " + replay.string() + " --save " + save.string(),
      "wait 1\npref replayProbe int 5\npref replayText string a b\nwait 1\n");
  ASSERT_EQ(live.exitCode, 0) << live.out;
  const auto recorded = testsupport::LastJsonLine(live.out);
  ASSERT_EQ(recorded["prefs"]["replayText"], "a b");
  const auto played = RunGame("--headless --state --replay " + replay.string());
  ASSERT_EQ(played.exitCode, 0) << played.out;
  ExpectSameRun(recorded, testsupport::LastJsonLine(played.out));
  std::filesystem::remove(save);
  std::filesystem::remove(replay);
}

TEST(Replay, WhatIsNotAReplayIsRefusedNamingTheLine) {
  const auto bad = TempFile("bad.txt");
  struct Case {
    const char* text;
    const char* says;
  } cases[] = {
      {"", "line 1: not a replay file"},
      {"fishing-replay 1\nseed 1\nstep 0.5\nstep nan\n", "line 4: a step is 0 to 1 seconds"},
      {"fishing-replay 1\ninput wobble 0 1 2 3\n", "line 2: unknown input kind 'wobble'"},
      {"fishing-replay 1\nstep 0.1\nobject click 0 NoSuch/Button\nstep 0.1\n",
       "the object is not there"},
      // Beyond what the calendar keeps, the time would wrap round.
      {"fishing-replay 1\nclock 99999999999999999\nstep 0.1\n", "line 2: bad clock"},
  };
  for (const Case& c : cases) {
    std::ofstream(bad) << c.text;
    const auto r = RunGame("--headless --replay " + bad.string());
    EXPECT_NE(r.exitCode, 0) << c.text;
    EXPECT_NE(r.out.find(c.says), std::string::npos) << r.out;
  }
  const auto clash = RunGame("--headless --replay " + bad.string() + " --autoplay");
  EXPECT_EQ(clash.exitCode, 2);
  EXPECT_NE(clash.out.find("--replay plays a recorded run; drop --autoplay"), std::string::npos);
  std::filesystem::remove(bad);
}
