#include "engine/platform/AdMediation.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/ServiceOrDesktop.h"
#include "engine/platform/StandInAdOverlay.h"

namespace engine {

AdMediation& AdMediation::Of(Engine& engine) {
  return ServiceOrDesktop<AdMediation, DesktopAdMediation>(engine);
}

void AdMediation::Report(std::string_view state, std::string_view tag) {
  // A copy: the listener may replace itself while it runs.
  if (DisplayListener listener = listener_) listener(std::string(state), std::string(tag));
}

// ---------------------------------------------------------------------------------------------

DesktopAdMediation::DesktopAdMediation(Engine& engine) : engine_(engine) {}

void DesktopAdMediation::Start(std::string appKey, int flags) {
  if (started_) return;
  started_ = true;
  appKey_ = std::move(appKey);
  // A real network starts caching one ad of each kind as soon as it is started.
  rewardedLoaded_ = interstitialLoaded_ = true;
  engine_.log().Info("Ad mediation (desktop stand-in) started, flags " + std::to_string(flags));
}

void DesktopAdMediation::ShowTestSuite() {
  ++testSuiteOpened_;
  engine_.log().Info("Ad mediation test suite: the desktop stand-in has no networks to test");
}

bool DesktopAdMediation::IsRewardedReady() const {
  return started_ && rewardedLoaded_ && !StandInAdOverlay::Of(engine_).showing();
}

bool DesktopAdMediation::IsInterstitialReady() const {
  return started_ && interstitialLoaded_ && !StandInAdOverlay::Of(engine_).showing();
}

void DesktopAdMediation::ShowRewarded() {
  if (!IsRewardedReady()) {
    engine_.log().Info("No rewarded video ready");
    return;
  }
  rewardedLoaded_ = false;
  Play("Video ad", videoSeconds, true);
}

void DesktopAdMediation::ShowInterstitial() {
  if (!IsInterstitialReady()) {
    engine_.log().Info("No interstitial ready");
    return;
  }
  interstitialLoaded_ = false;
  Play("Ad", interstitialSeconds, false);
}

void DesktopAdMediation::Play(std::string_view title, double seconds, bool rewarded) {
  const std::string_view tag = rewarded ? kRewardedTag : kInterstitialTag;
  std::weak_ptr<char> life = life_;
  const bool playing = StandInAdOverlay::Of(engine_).Play(
      std::string(title), seconds, [this, life, rewarded, tag](StandInAdOverlay::Outcome outcome) {
        if (life.expired()) return;  // this SDK was replaced while its ad was showing
        showing_ = false;
        if (rewarded)
          Report(
              outcome == StandInAdOverlay::Outcome::Completed ? kRewardComplete : kRewardIncomplete,
              tag);
        Report(kClosed, tag);
      });
  if (!playing) return;
  showing_ = true;
  Report(kShown, tag);
}

// ---------------------------------------------------------------------------------------------

void FakeAdMediation::Start(std::string key, int startFlags) {
  ++starts;
  if (started_) return;
  started_ = true;
  appKey = std::move(key);
  flags = startFlags;
}

void FakeAdMediation::ShowRewarded() {
  ++rewardedShowRequests;
  if (!IsRewardedReady()) return;
  rewardedReady_ = false;
  showingRewarded_ = true;
  ++rewardedShows;
  Report(kShown, kRewardedTag);
}

void FakeAdMediation::ShowInterstitial() {
  ++interstitialShowRequests;
  if (!IsInterstitialReady()) return;
  interstitialReady_ = false;
  showingInterstitial_ = true;
  ++interstitialShows;
  Report(kShown, kInterstitialTag);
}

void FakeAdMediation::CompleteRewarded() {
  if (!showingRewarded_) return;
  showingRewarded_ = false;
  Report(kRewardComplete, kRewardedTag);
  Report(kClosed, kRewardedTag);
}

void FakeAdMediation::CloseRewardedEarly() {
  if (!showingRewarded_) return;
  showingRewarded_ = false;
  Report(kRewardIncomplete, kRewardedTag);
  Report(kClosed, kRewardedTag);
}

void FakeAdMediation::CloseInterstitial() {
  if (!showingInterstitial_) return;
  showingInterstitial_ = false;
  Report(kClosed, kInterstitialTag);
}

}  // namespace engine
