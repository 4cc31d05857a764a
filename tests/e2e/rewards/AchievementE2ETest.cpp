// A tournament won, played by the bot through the real binary: the win's achievement completes
// with its banner, its reward waits across a restart, the claim pays it once and saves at once,
// and a claim after another restart finds nothing to press.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"
#include "support/TournamentScript.h"

namespace {

std::string Tail(const std::string& out) {
  return out.substr(out.size() > 3000 ? out.size() - 3000 : 0);
}

bool HasText(const nlohmann::json& state, const std::string& path) {
  for (const auto& t : state["ui"])
    if (t["path"] == path) return true;
  return false;
}

// The achievement's row in the hall of fame's own account of its list.
nlohmann::json Listed(const nlohmann::json& state, const std::string& key) {
  for (const auto& a : state["components"]["GUIAchievementsMenu"]["achievements"])
    if (a["key"] == key) return a;
  return nlohmann::json();
}

// "Win your first tournament" is the 26th record of the achievements asset; records are only
// ever appended, so its saved keys keep this index.
constexpr const char* kWinKeys = "achievementsData.achievements25";

constexpr const char* kClaim = "MenuCanvas/HallOfFameScreen/List/Rows/achWin1/ClaimButton";

}  // namespace

TEST(AchievementE2E, ATournamentWonCompletesTheWinWhoseRewardIsPaidOnceAndSurvivesRestarts) {
  const auto save = testsupport::FreshSavePath("achievement-win");
  const std::string now = " --now \"2027-03-01 09:00:00\"";

  // The bot plays the first lake tournament; the end (about three minutes in) is watched a
  // second at a time, as the banner stays four seconds.
  std::string script = std::string(testsupport::kIntoTheFirstTournament) + "wait 150\n";
  for (int i = 0; i < 80; ++i) script += "wait 1\nstate\n";
  const auto played = testsupport::RunGame(
      "--headless --autoplay --seed 2" + now + " --script - --save " + save.string(), script);
  ASSERT_EQ(played.exitCode, 0) << Tail(played.out);
  const auto match = testsupport::JsonLines(played.out);
  ASSERT_FALSE(match.empty());
  const auto& end = match.back();
  const auto& panel = end["components"]["GameMenuController"];
  ASSERT_TRUE(panel.value("endGameShown", false)) << "the tournament did not end in time";
  const int place = std::stoi(panel["placeText"].get<std::string>());
  ASSERT_LE(place, 3) << "this seed's tournament is no longer won: choose one the bot wins";
  bool bannerSeen = false;
  for (const auto& s : match)
    bannerSeen |= s["components"]["AchievementController"].value("banner", "") ==
                      "Win your first tournament" &&
                  HasText(s, "AchievementNotice/Banner/Title");
  EXPECT_TRUE(bannerSeen) << "the win's notice showed on the match's banner";
  EXPECT_EQ(end["prefs"][std::string(kWinKeys) + "Completed"], 1);
  EXPECT_EQ(end["prefs"][std::string(kWinKeys) + "Value"], 1);
  EXPECT_EQ(end["prefs"][std::string(kWinKeys) + "GiveRewardToPlayer"], 1);

  // A new start of the game, later the same day: the reward still waits; one claim pays it.
  const std::string openHall =
      "wait 1.5\n"
      "click MenuCanvas/MainScreen/SideBar/HallOfFameButton\n"
      "frames 2\n"
      "state\n";
  const auto claimed = testsupport::RunGame(
      "--headless --scene Menu --now \"2027-03-01 10:00:00\" --script - --save " + save.string(),
      openHall + "click " + kClaim + "\nstate\n");
  ASSERT_EQ(claimed.exitCode, 0) << Tail(claimed.out);
  const auto hall = testsupport::JsonLines(claimed.out);
  ASSERT_EQ(hall.size(), 2u);
  const auto before = Listed(hall[0], "achWin1");
  EXPECT_TRUE(before.value("completed", false)) << hall[0]["components"].dump();
  EXPECT_TRUE(before.value("rewardWaiting", false));
  EXPECT_TRUE(HasText(hall[0], std::string(kClaim) + "/Caption"));
  const int moneyBefore = hall[0]["prefs"]["money"];
  const int moneyAfter = hall[1]["prefs"]["money"];
  EXPECT_EQ(moneyAfter - moneyBefore, 100) << "the win's reward";
  EXPECT_FALSE(Listed(hall[1], "achWin1").value("rewardWaiting", true));
  EXPECT_EQ(hall[1]["prefs"][std::string(kWinKeys) + "GiveRewardToPlayer"], 0)
      << "the claim is in the store at once";
  EXPECT_FALSE(HasText(hall[1], std::string(kClaim) + "/Caption")) << "its button is gone";

  // And after one more restart there is nothing left to claim: the press is refused and the
  // money is what the one claim left.
  const auto again = testsupport::RunGame(
      "--headless --scene Menu --now \"2027-03-01 11:00:00\" --script - --save " + save.string(),
      openHall + "click " + kClaim + "\n");
  EXPECT_EQ(again.exitCode, 2) << Tail(again.out);
  EXPECT_NE(again.out.find("inactive"), std::string::npos) << Tail(again.out);
  const auto reopened = testsupport::JsonLines(again.out);
  ASSERT_EQ(reopened.size(), 1u);
  EXPECT_EQ(reopened[0]["prefs"]["money"], moneyAfter);
  EXPECT_TRUE(Listed(reopened[0], "achWin1").value("completed", false));
  EXPECT_FALSE(Listed(reopened[0], "achWin1").value("rewardWaiting", true));
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save.string() + suffix);
}
