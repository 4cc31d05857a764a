#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "engine/platform/StandInAdOverlay.h"

using engine::AdMediation;
using engine::DesktopAdMediation;
using engine::Engine;
using engine::FakeAdMediation;
using engine::StandInAdOverlay;

namespace {

using Heard = std::vector<std::string>;

// Listens as the game's ad wrapper does and writes "state/tag".
void Listen(AdMediation& ads, Heard& heard) {
  ads.SetDisplayListener([&heard](const std::string& state, const std::string& tag) {
    heard.push_back(state + "/" + tag);
  });
}

void StepFor(Engine& e, double seconds) {
  const int frames = static_cast<int>(seconds * 60 + 0.5);
  for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
}

const Heard kWatched{"shown/rewarded", "incentivized_result_complete/rewarded", "closed/rewarded"};
const Heard kClosedEarly{"shown/rewarded", "incentivized_result_incomplete/rewarded",
                         "closed/rewarded"};

}  // namespace

TEST(FakeAdMediation, TheTestDecidesHowARewardedVideoEnds) {
  FakeAdMediation ads;
  Heard heard;
  Listen(ads, heard);

  ads.ShowRewarded();  // nothing ready: nothing shown, nothing heard
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(ads.rewardedShowRequests, 1);
  EXPECT_EQ(ads.rewardedShows, 0);

  ads.SetRewardedReady(true);
  ads.ShowRewarded();
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedReady());  // used up until the test makes another ready
  ads.CompleteRewarded();
  EXPECT_EQ(heard, kWatched);

  heard.clear();
  ads.SetRewardedReady(true);
  ads.ShowRewarded();
  ads.CloseRewardedEarly();
  ads.CompleteRewarded();  // already over: nothing more
  EXPECT_EQ(heard, kClosedEarly);
  EXPECT_FALSE(ads.IsShowing());
}

TEST(FakeAdMediation, InterstitialIsShownAndClosed) {
  FakeAdMediation ads;
  Heard heard;
  Listen(ads, heard);
  ads.SetInterstitialReady(true);
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.CloseInterstitial();
  EXPECT_EQ(heard, (Heard{"shown/interstitial", "closed/interstitial"}));
}

TEST(DesktopAdMediation, NothingIsReadyBeforeTheSdkStarts) {
  Engine e;
  DesktopAdMediation ads(e);
  Heard heard;
  Listen(ads, heard);
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowRewarded();
  EXPECT_FALSE(StandInAdOverlay::Of(e).showing());
  EXPECT_TRUE(heard.empty());

  ads.Start("7e2d91b4f0c83a65d17e4b92c0f5a3d8", 0);
  EXPECT_EQ(ads.appKey(), "7e2d91b4f0c83a65d17e4b92c0f5a3d8");
  EXPECT_TRUE(ads.IsRewardedReady());
  EXPECT_TRUE(ads.IsInterstitialReady());
}

TEST(DesktopAdMediation, StandInVideoPlaysOnRealTimeWhileTheGameIsPaused) {
  Engine e;
  DesktopAdMediation ads(e);
  Heard heard;
  Listen(ads, heard);
  ads.Start("key", 0);
  e.clock().SetTimeScale(0);

  ads.ShowRewarded();
  const StandInAdOverlay& overlay = StandInAdOverlay::Of(e);
  ASSERT_TRUE(overlay.showing());
  EXPECT_EQ(overlay.Caption(), "Video ad \xE2\x80\x94 3 s");
  EXPECT_EQ(heard, (Heard{"shown/rewarded"}));
  EXPECT_FALSE(ads.IsRewardedReady());

  StepFor(e, 2.5);
  EXPECT_TRUE(overlay.showing());
  EXPECT_EQ(overlay.Caption(), "Video ad \xE2\x80\x94 1 s");
  StepFor(e, 0.5);
  EXPECT_FALSE(overlay.showing());
  EXPECT_EQ(heard, kWatched);
  EXPECT_EQ(e.clock().time(), 0.0);  // game time never moved

  // Used up: the wrapper fetches the next one.
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.FetchRewarded();
  EXPECT_TRUE(ads.IsRewardedReady());
}

TEST(DesktopAdMediation, ClosingTheStandInEarlyReportsAnIncompleteVideo) {
  Engine e;
  DesktopAdMediation ads(e);
  Heard heard;
  Listen(ads, heard);
  ads.Start("key", 0);
  ads.ShowRewarded();
  StepFor(e, 1);
  StandInAdOverlay::Of(e).Close();  // the close button
  EXPECT_EQ(heard, kClosedEarly);
  StepFor(e, 5);
  EXPECT_EQ(heard, kClosedEarly);  // and it does not complete afterwards
  EXPECT_FALSE(ads.IsShowing());
}

TEST(DesktopAdMediation, OneAdAtATime) {
  Engine e;
  DesktopAdMediation ads(e);
  Heard heard;
  Listen(ads, heard);
  ads.Start("key", 0);
  ads.ShowInterstitial();
  EXPECT_TRUE(ads.IsShowing());
  EXPECT_FALSE(ads.IsRewardedReady());
  ads.ShowRewarded();  // refused while the interstitial covers the game
  StepFor(e, 3);
  EXPECT_EQ(heard, (Heard{"shown/interstitial", "closed/interstitial"}));
  EXPECT_TRUE(ads.IsRewardedReady());
}

TEST(DesktopAdMediation, AReplacedSdkHearsNothingFromItsOldAd) {
  Engine e;
  auto ads = std::make_shared<DesktopAdMediation>(e);
  bool heard = false;
  ads->SetDisplayListener([&](const std::string& state, const std::string&) {
    if (state != AdMediation::kShown) heard = true;
  });
  ads->Start("key", 0);
  ads->ShowRewarded();
  ads.reset();
  StepFor(e, 4);
  EXPECT_FALSE(heard);
  EXPECT_FALSE(StandInAdOverlay::Of(e).showing());
}

TEST(AdMediationService, InstallsTheDesktopOneOnceUnlessATestInstalledItsOwn) {
  Engine e;
  AdMediation& first = AdMediation::Of(e);
  EXPECT_NE(dynamic_cast<DesktopAdMediation*>(&first), nullptr);
  EXPECT_EQ(&AdMediation::Of(e), &first);

  Engine other;
  auto fake = std::make_shared<FakeAdMediation>();
  other.SetService<AdMediation>(fake);
  EXPECT_EQ(&AdMediation::Of(other), fake.get());
}
