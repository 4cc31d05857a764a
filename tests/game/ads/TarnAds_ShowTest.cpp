/*
 * Checks the wrapper that shows rewarded videos and interstitials, and the component that starts
 * the ad SDK. In the Ads fixture a fake SDK is driven by hand: a test marks a video ready, asks
 * the wrapper to show it, then completes or closes it and counts the static events that come back.
 * Development builds take another path, to a substitute panel that leaves the SDK alone. The
 * wrapper's instance and events are static, so several tests check what one engine, or a second
 * copy of the wrapper, leaves behind. The TarnAds_Init tests cover which key is used and when the
 * SDK starts.
 */
#include "game/ads/TarnAds_Show.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Init.h"

using engine::CaptureLogSink;
using engine::Engine;
using engine::FakeAdMediation;
using engine::LogLevel;

namespace {

// A wrapper as the boot scene makes it: the substitute panel under it, an SDK the test drives,
// and a subscriber that counts both outcomes the way the spin wheel listens for them.
struct Ads {
  Engine e;
  std::shared_ptr<FakeAdMediation> sdk = std::make_shared<FakeAdMediation>();
  std::shared_ptr<CaptureLogSink> log = std::make_shared<CaptureLogSink>();
  TarnAds_Show* ads = nullptr;
  int completed = 0;
  int incomplete = 0;

  // The panel and its named children exist before the wrapper is added, so it can find them as it
  // wakes. Passing false leaves the wrapper without a substitute panel.
  explicit Ads(bool withPanel = true) {
    e.SetService<engine::AdMediation>(sdk);
    e.log().AddSink(log);
    engine::GameObject* root = e.CreateGameObject("TarnAds");
    if (withPanel) {
      engine::GameObject* canvas = e.CreateGameObject("AdCanvas", root);
      canvas->AddComponent<engine::ui::Canvas>();
      engine::GameObject* panel = e.CreateGameObject("Panel", canvas);
      e.CreateGameObject("FakeMessageText", panel)->AddComponent<engine::ui::Text>();
      e.CreateGameObject("CloseButton", panel)->AddComponent<engine::ui::Button>();
    }
    ads = root->AddComponent<TarnAds_Show>();
    // The handlers capture this while the events are static, so the fixture must stay where it was
    // built for as long as they are connected.
    TarnAds_Show::IncentivizedComplited.Connect([this] { ++completed; });
    TarnAds_Show::IncentivizedIncomplited.Connect([this] { ++incomplete; });
  }

  // Without a panel adCanvasGO is null, which counts as not shown.
  bool panelShown() const { return ads->adCanvasGO && ads->adCanvasGO->activeSelf(); }
};

}  // namespace

TEST(TarnAds_Show, ARewardedVideoRaisesTheEventOfItsOutcomeOnce) {
  for (const bool watched : {true, false}) {
    Ads a;
    a.sdk->SetRewardedReady(true);
    ASSERT_TRUE(TarnAds_Show::IncentivizedAvailable());
    a.ads->ShowIncentivized();
    EXPECT_EQ(a.sdk->rewardedShows, 1);
    EXPECT_EQ(a.sdk->rewardedFetches, 1);      // the next one is asked for at once
    // Neither count can go below zero, so a sum of 0 proves that both are 0.
    EXPECT_EQ(a.completed + a.incomplete, 0);  // nothing while the video plays

    if (watched) a.sdk->CompleteRewarded();
    else a.sdk->CloseRewardedEarly();
    // The extra frames give a late or repeated event time to arrive before the counts are checked.
    for (int i = 0; i < 10; ++i) a.e.Step(1.0 / 60);
    EXPECT_EQ(a.completed, watched ? 1 : 0) << "watched " << watched;
    EXPECT_EQ(a.incomplete, watched ? 0 : 1) << "watched " << watched;
    EXPECT_FALSE(a.panelShown());
  }
}

TEST(TarnAds_Show, WithNoVideoReadyNothingIsShownOrRaisedAndTheNextIsFetched) {
  Ads a;
  EXPECT_FALSE(TarnAds_Show::IncentivizedAvailable());
  a.ads->ShowIncentivized();
  EXPECT_EQ(a.sdk->rewardedShows, 0);
  // The failed request is not wasted: it fetches a video for the next try.
  EXPECT_EQ(a.sdk->rewardedFetches, 1);
  a.sdk->CompleteRewarded();  // nothing is showing: the SDK has nothing to report
  EXPECT_EQ(a.completed + a.incomplete, 0);
}

TEST(TarnAds_Show, ADevelopmentBuildShowsTheSubstitutePanelWhichRaisesNothing) {
  Ads a;
  a.e.SetDevelopmentBuild(true);
  a.sdk->SetRewardedReady(true);
  ASSERT_FALSE(a.panelShown());  // hidden from the start

  a.ads->ShowIncentivized();
  EXPECT_TRUE(a.panelShown());
  EXPECT_EQ(a.ads->fakeAdevertText->text(), "Incentivized");
  // The substitute replaces the SDK path completely: the SDK is neither asked to show a video nor
  // to fetch one.
  EXPECT_EQ(a.sdk->rewardedShowRequests + a.sdk->rewardedFetches, 0);

  // Closing the panel counts as neither outcome, so a development build grants no reward this way.
  a.ads->fakeAdevertButton->onClick.Raise();
  EXPECT_FALSE(a.panelShown());
  EXPECT_EQ(a.completed + a.incomplete, 0);
}

TEST(TarnAds_Show, EveryEngineStartsWithoutSubscribersAndTheSdkForgetsAGoneWrapper) {
  // Sharing one SDK with an engine that ends first shows whether the wrapper takes its display
  // listener back. A listener left behind would point at a destroyed component.
  auto sdk = std::make_shared<FakeAdMediation>();  // outlives the first engine
  int stale = 0;
  {
    Engine first;
    first.SetService<engine::AdMediation>(sdk);
    first.CreateGameObject("TarnAds")->AddComponent<TarnAds_Show>();
    // This handler is deliberately left connected. If it outlived its engine, the second run's
    // completed video would raise stale as well.
    TarnAds_Show::IncentivizedComplited.Connect([&] { ++stale; });
    EXPECT_EQ(TarnAds_Show::IncentivizedComplited.Count(), 1u);
  }
  EXPECT_FALSE(sdk->hasDisplayListener());
  EXPECT_FALSE(TarnAds_Show::Instance);

  Ads second;
  EXPECT_EQ(TarnAds_Show::IncentivizedComplited.Count(), 1u);  // only this run's subscriber
  EXPECT_EQ(TarnAds_Show::IncentivizedIncomplited.Count(), 1u);
  second.sdk->SetRewardedReady(true);
  second.ads->ShowIncentivized();
  second.sdk->CompleteRewarded();
  EXPECT_EQ(second.completed, 1);
  EXPECT_EQ(stale, 0);
}

TEST(TarnAds_Show, ASubscriberThatLeavesHearsNoMore) {
  Ads a;
  int heard = 0;
  const engine::Connection c = TarnAds_Show::IncentivizedComplited.Connect([&] { ++heard; });
  // The connection identifies one handler, so the fixture's own subscriber stays and still counts
  // the video.
  TarnAds_Show::IncentivizedComplited.Disconnect(c);
  a.sdk->SetRewardedReady(true);
  a.ads->ShowIncentivized();
  a.sdk->CompleteRewarded();
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(a.completed, 1);
}

TEST(TarnAds_Show, ALaterCopyRemovesItsObjectAndLeavesTheInstance) {
  Ads a;
  engine::GameObject* copy = a.e.CreateGameObject("TarnAds");
  copy->AddComponent<TarnAds_Show>();
  a.e.Step(1.0 / 60);
  EXPECT_EQ(TarnAds_Show::Instance.get(), a.ads);
  EXPECT_EQ(a.e.FindObjectsOfType<TarnAds_Show>().size(), 1u);
  // Teardown has to tell the copy from the real instance. If the copy cleared the listener on its
  // way out, the video below would finish without raising anything.
  EXPECT_TRUE(a.sdk->hasDisplayListener());  // the copy's going did not take the listener
  a.sdk->SetRewardedReady(true);
  a.ads->ShowIncentivized();
  a.sdk->CompleteRewarded();
  EXPECT_EQ(a.completed, 1);
}

// From 2 s, 90 frames leave 0.5 s. After 60 more, 2.5 s have passed: a release build restarted at
// 2 s and shows 1.5 s, while a development build has run below zero.
TEST(TarnAds_Show, TheInterstitialCountdownRestartsOnlyInReleaseBuilds) {
  for (const bool development : {false, true}) {
    Ads a;
    a.e.SetDevelopmentBuild(development);
    a.ads->timer = 2.f;
    a.ads->timer_val = 2.f;
    a.ads->show_on_timer = true;
    for (int i = 0; i < 90; ++i) a.e.Step(1.0 / 60);  // 1.5 s
    // The tolerance of 0.05 s is three frames, enough for rounding and for where in the frame the
    // restart falls.
    EXPECT_NEAR(a.ads->timer_val, 0.5f, 0.05f);
    for (int i = 0; i < 60; ++i) a.e.Step(1.0 / 60);  // past 2 s
    if (development) EXPECT_LE(a.ads->timer_val, 0.f);
    else EXPECT_NEAR(a.ads->timer_val, 1.5f, 0.05f);  // restarted at 2 s and counting again
  }
}

TEST(TarnAds_Show, TheCountdownStandsStillWhileTheGameIsPaused) {
  Ads a;
  a.ads->show_on_timer = true;
  a.e.clock().SetTimeScale(0.f);
  // Ten seconds' worth of frames pass, yet at time scale 0 the countdown must still hold its
  // starting 240.
  for (int i = 0; i < 600; ++i) a.e.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(a.ads->timer_val, 240.f);
}

TEST(TarnAds_Show, PauseOffRestoresTheTimeScaleThePauseFound) {
  // The 0 case matters when something else has already stopped the game: a PauseOff that simply
  // set the scale to 1 would set it running again.
  for (const float before : {1.f, 0.f}) {
    Ads a;
    auto& audio = a.e.System<engine::AudioSystem>();
    a.e.clock().SetTimeScale(before);
    a.ads->PauseOn();
    EXPECT_EQ(a.e.clock().timeScale(), 0.f);
    EXPECT_EQ(audio.volume(), 0.f);
    a.ads->PauseOff();
    EXPECT_EQ(a.e.clock().timeScale(), before) << "before " << before;
    EXPECT_EQ(audio.volume(), 1.f);
    EXPECT_FALSE(a.ads->isPause);
  }
}

TEST(TarnAds_Show, AMissingEventSystemIsReportedOnceTheSceneIsUp) {
  for (const bool withPanel : {true, false}) {
    Ads a(withPanel);
    a.e.Step(1.0 / 60);
    // The expected value is !withPanel, so the error must appear in the second pass and stay away
    // in the first.
    EXPECT_EQ(a.log->Contains(LogLevel::Error, "It seems that the scene doesn't have EventSystem."),
              !withPanel);
    // Without a panel a development build's video has nowhere to go, and says nothing.
    a.e.SetDevelopmentBuild(true);
    // With neither a panel nor an SDK call there is no outcome to report, so a caller waiting for
    // one of the two events gets none.
    a.ads->ShowIncentivized();
    EXPECT_EQ(a.completed + a.incomplete, 0);
  }
}

// Gives an engine the game's data directory, where the configured app key is read from.
engine::Engine::Options WithGameData() {
  engine::Engine::Options o;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

TEST(TarnAds_Init, StartsTheSdkOnceWithTheConfiguredKeyAndOpensTheTestSuiteWhenAsked) {
  Engine e(WithGameData());
  auto sdk = std::make_shared<FakeAdMediation>();
  e.SetService<engine::AdMediation>(sdk);
  engine::GameObject* boot = e.CreateGameObject("Ads");
  // The object is active, so the component wakes inside AddComponent and the SDK has started
  // without a single step.
  auto* init = boot->AddComponent<TarnAds_Init>();
  EXPECT_FALSE(init->test_ads);
  EXPECT_EQ(sdk->starts, 1);
  EXPECT_EQ(sdk->appKey, "7ef400b39cc292bf72a537d837aaa016");
  EXPECT_EQ(sdk->flags, 0);
  EXPECT_EQ(sdk->testSuiteShows, 0);

  // A later scene's copy leaves the running SDK alone.
  engine::GameObject* later = e.CreateGameObject("Ads");
  // The object is inactive while test_ads is set, because waking reads the field. Set on an active
  // object, it would come too late.
  later->SetActive(false);
  later->AddComponent<TarnAds_Init>()->test_ads = true;
  later->SetActive(true);
  EXPECT_EQ(sdk->starts, 1);
  EXPECT_EQ(sdk->testSuiteShows, 0);

  // A fresh engine and SDK are needed here, since the first SDK is already running and a later
  // component leaves it alone.
  Engine testing(WithGameData());
  auto testSdk = std::make_shared<FakeAdMediation>();
  testing.SetService<engine::AdMediation>(testSdk);
  engine::GameObject* object = testing.CreateGameObject("Ads");
  object->SetActive(false);
  object->AddComponent<TarnAds_Init>()->test_ads = true;
  object->SetActive(true);
  EXPECT_EQ(testSdk->starts, 1);
  EXPECT_EQ(testSdk->testSuiteShows, 1);
}

// The engine has a configured key as well, so the result shows which of the two takes precedence.
TEST(TarnAds_Init, AKeyGivenInTheSceneWinsOverTheConfiguration) {
  Engine e(WithGameData());
  auto sdk = std::make_shared<FakeAdMediation>();
  e.SetService<engine::AdMediation>(sdk);
  engine::GameObject* object = e.CreateGameObject("Ads");
  object->SetActive(false);
  object->AddComponent<TarnAds_Init>()->appKey = "0123456789abcdef0123456789abcdef";
  object->SetActive(true);
  EXPECT_EQ(sdk->appKey, "0123456789abcdef0123456789abcdef");
}

TEST(TarnAds_Init, AMalformedKeyLeavesAdsOffWithAnError) {
  // The three cases are the configured key in upper case, one that is too short and an empty one.
  // The first shows that the letter case of the digits counts.
  for (const std::string key : {"7E2D91B4F0C83A65D17E4B92C0F5A3D8", "7e2d91b4", ""}) {
    // This engine is not given the game's data directory, so the empty key has no configured one
    // to fall back on.
    Engine e;
    auto sdk = std::make_shared<FakeAdMediation>();
    e.SetService<engine::AdMediation>(sdk);
    auto log = std::make_shared<CaptureLogSink>();
    e.log().AddSink(log);
    engine::GameObject* object = e.CreateGameObject("Ads");
    object->SetActive(false);
    object->AddComponent<TarnAds_Init>()->appKey = key;
    object->SetActive(true);
    EXPECT_FALSE(sdk->started()) << key;
    // Exactly one error is expected for each key, so a bad key is neither passed over in silence
    // nor reported twice.
    EXPECT_EQ(log->Count(LogLevel::Error), 1u) << key;
  }
}
