#include <gtest/gtest.h>

#include "support/GameProcess.h"

using testsupport::RunGame;

TEST(Clock, NowSetsTheCalendarAndScriptLinesMoveIt) {
  const auto save = testsupport::FreshSavePath("clock");
  const auto r =
      RunGame("--headless --now \"2027-01-01 09:00:00\" --script - --save " + save.string(),
              "state\nclock +1d\nclock -2h\nclock +30m\nstate\nframes 60\nstate\n");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::vector<std::string> times;
  std::size_t pos = 0;
  for (std::string::size_type at; (at = r.out.find("\"localTime\":\"", pos)) != std::string::npos;
       pos = at + 1)
    times.push_back(r.out.substr(at + 13, 19));
  // The calendar runs with the loop's real time: 60 frames are one second.
  EXPECT_EQ(times, (std::vector<std::string>{"01/01/2027 09:00:00", "01/02/2027 07:30:00",
                                             "01/02/2027 07:30:01"}));

  for (const char* bad : {"--now tomorrow", "--now \"2027-13-01 09:00:00\"", "--now"}) {
    const auto b = RunGame(std::string("--headless ") + bad);
    EXPECT_EQ(b.exitCode, 2) << bad;
  }
  for (const char* bad : {"clock 1d\n", "clock +1y\n", "clock +\n", "clock +1.5h\n", "clock\n"}) {
    const auto b = RunGame("--headless --script - --save " + save.string(), bad);
    EXPECT_EQ(b.exitCode, 2) << bad;
    EXPECT_NE(b.out.find("script line 1"), std::string::npos) << bad << b.out;
  }
  std::filesystem::remove(save);
}
