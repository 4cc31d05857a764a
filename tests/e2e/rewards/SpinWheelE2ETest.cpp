// The spin wheel through the real binary: each spin pays the sector the wheel comes to rest
// under the pointer (a losing sector pays nothing), and the money is kept in the save.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/GameProcess.h"

TEST(SpinWheelE2E, EachSpinPaysTheSectorItRestsOnAndTheMoneyIsKept) {
  const auto save = testsupport::FreshSavePath("spin-wheel");
  // Two spins, a video each: with this seed one pays and the other lands on a losing sector.
  const std::string spin =
      "click MenuCanvas/SpinWheelPanel/SpinButton\n"
      "wait 12\n"  // the video, then a spin of at most two duration units
      "state\n"
      "click MenuCanvas/SpinWheelPanel/CloseButton\n"  // the result
      "frames 2\n";
  const std::string script =
      "wait 2\n"
      "click MenuCanvas/MessageBox/OkButton\n"  // a new player's welcome
      "wait 1.5\n"
      "click MenuCanvas/DailyRewardPanel/CollectButton\n"
      "click MenuCanvas/MainScreen/SideBar/SpinWheelButton\n"
      "state\n" +
      spin + spin;
  const auto r = testsupport::RunGame(
      "--headless --scene Menu --seed 1 --now \"2027-03-01 "
      "09:00:00\" --script - --save " +
          save.string(),
      script);
  ASSERT_EQ(r.exitCode, 0) << r.out.substr(r.out.size() > 3000 ? r.out.size() - 3000 : 0);
  const auto states = testsupport::JsonLines(r.out);
  ASSERT_EQ(states.size(), 3u);
  int paidSomething = 0, lost = 0;
  for (std::size_t i = 1; i < states.size(); ++i) {
    const auto& wheel = states[i]["components"]["SpinWheel"];
    ASSERT_TRUE(wheel.is_object()) << states[i]["components"].dump();
    EXPECT_FALSE(wheel["spinning"].get<bool>()) << "spin " << i << " came to rest";
    EXPECT_EQ(wheel["sectorUnderPointer"], wheel["itemNumber"]) << "it rests on the drawn sector";
    const int paid =
        states[i]["prefs"]["money"].get<int>() - states[i - 1]["prefs"]["money"].get<int>();
    EXPECT_EQ(paid, wheel["prizeUnderPointer"].get<int>()) << "spin " << i;
    (paid > 0 ? paidSomething : lost)++;
  }
  EXPECT_EQ(paidSomething, 1);
  EXPECT_EQ(lost, 1);

  const auto restarted =
      testsupport::RunGame("--headless --scene Menu --frames 1 --state --save " + save.string());
  ASSERT_EQ(restarted.exitCode, 0) << restarted.out;
  EXPECT_EQ(testsupport::LastJsonLine(restarted.out)["prefs"]["money"],
            states.back()["prefs"]["money"]);
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(save.string() + suffix);
}
