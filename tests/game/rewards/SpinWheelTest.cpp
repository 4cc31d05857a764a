/*
 * Checks the prize wheel in layers: the weighted draw by itself, the turn to the drawn sector, the
 * panel that lets the wheel turn after a rewarded video, and the wheel between fakes of its two
 * neighbours. A spin draws a sector from the setup, turns for a set time to that sector's angle
 * and, once at rest, tells the panel and hands it the prize, or pays the script when there is no
 * panel. Time passes only as the tests step frames of 1/60 second, so each wait is a number of
 * frames.
 */
#include "game/rewards/SpinWheel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/platform/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Show.h"
#include "game/profile/PlayerData.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/rewards/SpinOutcomeView.h"
#include "game/rewards/SpinPrizes.h"
#include "game/rewards/SpinWheelSetup.h"

using namespace Tarn::Plugins::RewardSpin;

namespace {

// A sector's prize is ten times its weight, so the amount paid tells which sector came up: weight
// 9 pays 90. A sector of weight 0 also has a prize of 0.
SpinWheelSetup Weights(std::vector<int> chances) {
  SpinWheelSetup setup;
  for (int c : chances) setup.rewardsList.push_back({c * 10, c});
  return setup;
}

// The wheel panel as the menu builds it, on an SDK the test drives.
struct Wheel {
  explicit Wheel(SpinWheelSetup made) {
    // The fake SDK is registered before the ads component is made, so that the component finds it
    // from its first frame.
    e.SetService<engine::AdMediation>(sdk);
    sdk->Start("key", 0);
    setup = std::make_shared<SpinWheelSetup>(std::move(made));
    profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    ads = e.CreateGameObject("TarnAds")->AddComponent<TarnAds_Show>();

    engine::GameObject* panelObject = e.CreateGameObject("SpinPanel");
    ui = panelObject->AddComponent<RewardSpinUIHandler>();
    // Only this child is hidden. The handler stays on the active parent, so it can go on watching
    // for a video and answer the open button while the panel is closed.
    ui->panel = e.CreateGameObject("Panel", panelObject);
    ui->panel->SetActive(false);
    ui->spinWheelBtn = e.CreateGameObject("Open")->AddComponent<engine::ui::Button>();
    ui->spinBtn = e.CreateGameObject("Spin", ui->panel.get())->AddComponent<engine::ui::Button>();
    ui->closeButton =
        e.CreateGameObject("Close", ui->panel.get())->AddComponent<engine::ui::Button>();
    ui->popupWin = e.CreateGameObject("Win", ui->panel.get());
    ui->popupLose = e.CreateGameObject("Lose", ui->panel.get());
    ui->textTitle = ui->popupWin->AddComponent<engine::ui::Text>();
    ui->textCount =
        e.CreateGameObject("Count", ui->popupWin.get())->AddComponent<engine::ui::Text>();
    ui->formatTitle = {"jackpot {0}", "won {0}"};
    ui->popupWin->SetActive(false);
    ui->popupLose->SetActive(false);
    wheel = e.CreateGameObject("Wheel", ui->panel.get())->AddComponent<SpinWheel>();
    script = e.CreateGameObject("SpinScript")->AddComponent<RewardSpinScript>();
    script->rewardSpinUIHandler = ui;
    script->spinWheelSetup = setup;
    // The first frame comes after the wiring, so the components start with their references set.
    Frames(1);
  }

  void Open() {
    // The wheel is a child of the panel hidden until now, so it needs a frame after the opening
    // before a test reads or spins it.
    ui->InitSpin();
    Frames(1);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(1.0 / 60);
  }
  // Rounded, not cut, so a product that falls just below a whole number loses no frame: 2.1
  // seconds are 126 frames.
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
  // Takes the parents into account: a pop-up that is switched on inside a closed panel is not
  // shown.
  bool Shown(const engine::Ref<engine::GameObject>& o) const { return o && o->activeInHierarchy(); }

  engine::Engine e;
  std::shared_ptr<engine::FakeAdMediation> sdk = std::make_shared<engine::FakeAdMediation>();
  std::shared_ptr<SpinWheelSetup> setup;
  PlayerData* profile = nullptr;
  TarnAds_Show* ads = nullptr;
  RewardSpinUIHandler* ui = nullptr;
  SpinWheel* wheel = nullptr;
  RewardSpinScript* script = nullptr;
};

}  // namespace

TEST(SpinWheelSetup, DrawsFollowTheWeights) {
  // 8 sectors, as the menu's wheel; a seeded source, so the bound below is met every run.
  const SpinWheelSetup setup = Weights({30, 20, 15, 12, 10, 7, 4, 2});
  engine::Random random(20270101);
  const int draws = 40000;
  std::vector<int> counts(setup.rewardsList.size(), 0);
  for (int i = 0; i < draws; ++i) ++counts.at(static_cast<std::size_t>(setup.GetRandItem(random)));
  const double total = setup.GetTotalChanceSum();
  double chiSquare = 0;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    // The weights add up to 100, so even the rarest sector, of weight 2, expects 40000 * 2 / 100 =
    // 800 draws, plenty for the chi-square bound to hold good.
    const double expected = draws * setup.rewardsList[i].chance / total;
    chiSquare += (counts[i] - expected) * (counts[i] - expected) / expected;
  }
  // The 0.1% critical value of the chi-square distribution with 7 degrees of freedom.
  EXPECT_LT(chiSquare, 24.32) << "the draws do not follow the weights";
}

TEST(SpinWheelSetup, EdgesOfTheDraw) {
  engine::Random random(7);
  // With a total of 0 there is nothing to weigh, and the draw settles on sector 0. In the next
  // setup the leading sectors of weight 0 must be passed over.
  const SpinWheelSetup zeros = Weights({0, 0, 0});
  const SpinWheelSetup lastOnly = Weights({0, 0, 5});
  SpinWheelSetup uniform = Weights({100, 0, 0, 0});
  uniform.useChances = false;
  std::vector<int> seen(4, 0);
  for (int i = 0; i < 400; ++i) {
    EXPECT_EQ(zeros.GetRandItem(random), 0);
    EXPECT_EQ(lastOnly.GetRandItem(random), 2);
    ++seen.at(static_cast<std::size_t>(uniform.GetRandItem(random)));
  }
  // 400 draws over four sectors give about 100 each, so 50 leaves wide room for chance, while a
  // draw that still heeded the weights would leave three sectors at 0.
  for (int n : seen) EXPECT_GT(n, 50) << "without chances every sector is drawn";
  // An index outside the list is held to its ends: -4 reads sector 0, which pays 0, and 99 reads
  // sector 2, which pays 5 * 10. An empty list pays 0.
  EXPECT_EQ(lastOnly.GetReward(-4), 0);
  EXPECT_EQ(lastOnly.GetReward(99), 50);
  EXPECT_EQ(SpinWheelSetup{}.GetReward(0), 0);
}

TEST(SpinWheel, RestsOnTheDrawnSectorAfterWholeTurnsAndPaysIt) {
  SpinWheelSetup setup = Weights({0, 0, 0, 0, 0, 9, 0, 0});  // only sector 5 can come up
  setup.speed = 2;
  // The checks below fit a duration of 3, with the upper bound left out: speed 2 * 3 gives six
  // whole turns, and 6 * 360 + 5 * 45 = 2385 degrees is the resting angle. The spin is over within
  // 15.1 seconds, about five times the duration.
  setup.spinDurationMin = 3;
  setup.spinDurationMax = 4;
  Wheel w(std::move(setup));
  w.Open();
  EXPECT_EQ(w.wheel->anglePerItem, 45.f);
  const int before = w.profile->gold();
  w.wheel->StartSpin();
  w.Frames(1);
  ASSERT_TRUE(w.wheel->spinning);
  w.Seconds(7.5);
  const float halfway = w.wheel->angle();
  EXPECT_GT(halfway, 0.f);
  EXPECT_LT(halfway, 225.f + 6 * 360.f);
  w.wheel->StartSpin();  // refused while it turns
  w.Seconds(7.6);
  EXPECT_FALSE(w.wheel->spinning);
  EXPECT_FLOAT_EQ(w.wheel->angle(), 225.f + 6 * 360.f);
  // The whole turns drop out: 2385 degrees leave 225, and 225 / 45 is sector 5.
  EXPECT_EQ(w.wheel->DescribeState()->at("sectorUnderPointer"), 5);
  // The prize is paid once, although StartSpin was called twice.
  EXPECT_EQ(w.profile->gold() - before, 90);
  EXPECT_EQ(w.profile->earnedGoldForAchievement, 90) << "a prize counts as earned money";
  EXPECT_TRUE(w.Shown(w.ui->popupWin));
  EXPECT_EQ(w.ui->textTitle->text(), "won 90");
  EXPECT_EQ(w.ui->textCount->text(), "90");
}

TEST(SpinWheel, WithoutTurnsItGoesStraightToTheSectorBackwardsIfNeeded) {
  SpinWheelSetup setup = Weights({0, 4, 0, 0, 0, 0, 0});  // seven sectors of 51 degrees
  setup.speed = 0;
  setup.spinDurationMin = 1;
  setup.spinDurationMax = 2;
  Wheel w(std::move(setup));
  w.Open();
  // 360 / 7 is 51.43; the fraction is dropped, so each sector's angle is a whole number of
  // degrees.
  EXPECT_EQ(w.wheel->anglePerItem, 51.f);
  // Starts beyond the target. Sector 1 rests at 51 degrees and speed 0 adds no turns, so the angle
  // has to fall from 300 to 51 and not run on to 411.
  w.wheel->SetAngle(300.f);
  w.wheel->StartSpin();
  w.Seconds(2.5);
  EXPECT_LT(w.wheel->angle(), 300.f);
  EXPECT_GT(w.wheel->angle(), 51.f);
  w.Seconds(3);
  EXPECT_FLOAT_EQ(w.wheel->angle(), 51.f);
}

TEST(SpinWheelPanel, TheWheelTurnsOnlyForAVideoWatchedToTheEnd) {
  SpinWheelSetup setup = Weights({1, 0});
  setup.rewardsList[0].count = 0;  // a losing sector
  setup.speed = 1;
  setup.spinDurationMin = 1;
  setup.spinDurationMax = 2;
  Wheel w(std::move(setup));
  EXPECT_FALSE(w.ui->spinWheelBtn->interactable) << "no video yet";
  w.sdk->SetRewardedReady(true);
  w.Seconds(2.1);  // a check finds it, and the buttons open a poll later
  EXPECT_TRUE(w.ui->spinWheelBtn->interactable);
  w.ui->spinWheelBtn->onClick();
  EXPECT_TRUE(w.Shown(w.ui->panel));
  w.Frames(1);

  // Closed early: no spin, and the panel waits for the next video.
  w.ui->spinBtn->onClick();
  // Locked as soon as the video is asked for, so a second tap cannot ask for another while it
  // plays.
  EXPECT_FALSE(w.ui->spinBtn->interactable);
  w.sdk->CloseRewardedEarly();
  w.Frames(2);
  EXPECT_FALSE(w.wheel->spinning);
  EXPECT_TRUE(w.Shown(w.ui->panel));
  w.sdk->SetRewardedReady(true);
  w.Seconds(2.1);  // a check finds it, and the buttons open a poll later
  ASSERT_TRUE(w.ui->spinBtn->interactable);

  // Watched: the wheel turns with the close button locked, then the losing sector pays nothing.
  const int before = w.profile->gold();
  w.ui->spinBtn->onClick();
  w.sdk->CompleteRewarded();
  w.Frames(1);
  EXPECT_TRUE(w.wheel->spinning);
  EXPECT_FALSE(w.ui->closeButton->interactable);
  w.ui->spinBtn->onClick();  // a second video cannot be asked for while it turns
  // One request for the video closed early and one for the video watched; the click during the
  // spin adds none.
  EXPECT_EQ(w.sdk->rewardedShowRequests, 2);
  w.Seconds(5.2);
  EXPECT_FALSE(w.wheel->spinning);
  EXPECT_TRUE(w.ui->closeButton->interactable);
  EXPECT_TRUE(w.Shown(w.ui->popupLose));
  EXPECT_FALSE(w.Shown(w.ui->popupWin));
  EXPECT_EQ(w.profile->gold(), before);
  // A handler left subscribed could start the wheel after a video watched for some other reward.
  EXPECT_EQ(TarnAds_Show::IncentivizedComplited.In(w.e).Count(), 0u)
      << "no subscription outlives the spin";

  w.ui->OnCloseClick();  // the pop-up first ...
  EXPECT_TRUE(w.Shown(w.ui->panel));
  EXPECT_FALSE(w.Shown(w.ui->popupLose));
  w.ui->OnCloseClick();  // ... then the panel
  EXPECT_FALSE(w.Shown(w.ui->panel));
}

TEST(SpinWheelPanel, SectorZerosPrizeHasItsOwnTitle) {
  Wheel w(Weights({5, 5}));
  // The title follows the sector and not the amount: the same 50 takes the first format for sector
  // 0 and the second for sector 1.
  w.ui->SetReward(0, 50);
  EXPECT_EQ(w.ui->textTitle->text(), "jackpot 50");
  w.ui->SetReward(1, 50);
  EXPECT_EQ(w.ui->textTitle->text(), "won 50");
}

namespace {

// The wheel's two answers, kept by the test.
struct FakePrizes : SpinPrizes {
  SpinWheelSetup* prizeSetup() const override { return setup.get(); }
  int prizeSector() const override { return sector; }
  void SetPrizeSector(int s) override { sector = s; }
  // Answers for the sector set last, so the amount is right only once the wheel has called
  // SetPrizeSector.
  int rewardCount() const override { return setup->GetReward(sector); }
  void StartCheckAds() override {}
  void AddMoney(int count) override { paid += count; }

  std::shared_ptr<SpinWheelSetup> setup;
  // No valid sector, so the check for sector 2 cannot pass unless the wheel has set it.
  int sector = -1;
  int paid = 0;
};

// Both calls go into one list, so the test sees their order as well as their arrival.
struct FakeOutcome : SpinOutcomeView {
  void SpinCompleted() override { heard.push_back("completed"); }
  void AddMoney(int count) override { heard.push_back("paid " + std::to_string(count)); }

  std::vector<std::string> heard;
};

}  // namespace

TEST(SpinWheel, AtRestItTellsThePanelThenPaysOrPaysTheScriptWhenThereIsNoPanel) {
  for (const bool withPanel : {true, false}) {
    engine::Engine e;
    auto* prizes = e.CreateGameObject("Prizes")->AddComponent<FakePrizes>();
    SpinWheelSetup setup = Weights({0, 0, 3, 0});  // sector 2 pays 30
    setup.speed = 1;
    setup.spinDurationMin = 1;
    setup.spinDurationMax = 2;
    prizes->setup = std::make_shared<SpinWheelSetup>(std::move(setup));
    FakeOutcome* outcome =
        withPanel ? e.CreateGameObject("Panel")->AddComponent<FakeOutcome>() : nullptr;
    auto* wheel = e.CreateGameObject("Wheel")->AddComponent<SpinWheel>();
    wheel->prizes = prizes;
    // Null in the second round, where the wheel has to pay the prizes object itself.
    wheel->outcome = outcome;
    e.Step(1.0 / 60);
    EXPECT_EQ(wheel->anglePerItem, 90.f) << "the sectors are the script's";
    wheel->StartSpin();
    // Six seconds outlast the spin, which takes about five at a duration of 1.
    for (int i = 0; i < 6 * 60; ++i) e.Step(1.0 / 60);
    ASSERT_FALSE(wheel->spinning) << withPanel;
    EXPECT_EQ(prizes->sector, 2);
    if (withPanel) {
      // The completion must come before the payment, and the 30 goes to one receiver only, so it
      // is never paid twice.
      EXPECT_EQ(outcome->heard, (std::vector<std::string>{"completed", "paid 30"}));
      EXPECT_EQ(prizes->paid, 0) << "the panel pays";
    } else {
      EXPECT_EQ(prizes->paid, 30);
    }
  }
}
