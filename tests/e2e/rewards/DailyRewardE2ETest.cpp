/*
 * Plays nine visits to the menu in one run of the game, moving its clock by script, and checks
 * what each daily reward adds to the money. The script prints a state before and after each
 * collect, and the test reads those states back by position, so the script and the indices must
 * change together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

namespace {

// The menu entered again on a later day: the reward panel opens by itself a second in.
std::string NextVisit(const char* clock) {
  return std::string("clock ") + clock +
         "\nload Menu\nwait 1.5\nstate\nclick MenuCanvas/DailyRewardPanel/CollectButton\nstate\n";
}

}  // namespace

TEST(DailyRewardE2E,
     SevenDaysPayTheStreakInOrderASkippedDayRestartsAndTheClockMovedBackPaysNothing) {
  // The streak starts from nothing, so the save must be a new one.
  const auto save = testsupport::FreshSavePath("daily-reward");
  std::string script =
      "wait 2\n"
      "click MenuCanvas/MessageBox/OkButton\n"  // a new player's welcome
      "wait 1.5\n"
      "state\n"
      "click MenuCanvas/DailyRewardPanel/CollectButton\n"
      "state\n";
  // Six visits, which take the clock from January 1 to January 7.
  for (int day = 2; day <= 7; ++day) script += NextVisit("+1d");
  script += NextVisit("+2d");  // a day skipped
  // The last visit presses nothing, so it prints one state instead of two.
  script += "clock -1d\nload Menu\nwait 1.5\nstate\n";
  const auto r = testsupport::RunGame(
      "--headless --scene Menu --now \"2027-01-01 09:00:00\" --script - --save " + save.string(),
      script);
  ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 2000 ? r.out.size() - 2000 : 0);
  const auto states = testsupport::JsonLines(r.out);
  // Eight collecting visits with two states each, plus the final one: 17.
  ASSERT_EQ(states.size(), 8u * 2 + 1);

  // Opened by itself, with the reminder for tomorrow scheduled.
  const auto& first = states[0]["components"];
  ASSERT_TRUE(first.contains("DailyRewardUIHandler")) << first.dump();
  EXPECT_EQ(first["DailyRewardUIHandler"]["stars"], 1);
  ASSERT_EQ(first["Tarn_Notifications"]["scheduled"].size(), 1u);
  EXPECT_EQ(first["Tarn_Notifications"]["scheduled"][0]["delaySeconds"], 86400);

  std::vector<int> paid;
  // Visit 0 uses states 0 and 1, visit 7 uses 14 and 15; state 16 is the visit with the clock
  // moved back.
  for (std::size_t visit = 0; visit < 8; ++visit) {
    const auto& before = states[2 * visit];
    const auto& after = states[2 * visit + 1];
    EXPECT_TRUE(before["components"].contains("DailyRewardUIHandler")) << "visit " << visit;
    EXPECT_FALSE(after["components"].contains("DailyRewardUIHandler")) << "closed by collecting";
    paid.push_back(after["prefs"]["money"].get<int>() - before["prefs"]["money"].get<int>());
  }
  // The eighth visit comes after the skipped day, so it pays 100 again.
  EXPECT_EQ(paid, (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 100}));
  const auto& back = states.back();
  // January 7 plus two days is the 9th, and one day back is the 8th; the date is printed month
  // first.
  EXPECT_EQ(back["localTime"].get<std::string>().substr(0, 10), "01/08/2027")
      << "a day before the last reward";
  EXPECT_FALSE(back["components"].contains("DailyRewardUIHandler")) << "nothing is due";
  std::filesystem::remove(save);
}
