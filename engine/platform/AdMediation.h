#pragma once
// The ad-mediation SDK as the game sees it: started once with the app key, a mediation test
// suite, rewarded videos and interstitials (each: ready?, show, fetch the next), and one display
// listener that hears every state change of a shown ad as a pair of strings (state, tag). The
// game's ad wrapper is the only caller; everything else goes through it.
//
// Listener states, in order, for a rewarded video: kShown, then kRewardComplete (watched to the
// end) or kRewardIncomplete (closed early), then kClosed. For an interstitial: kShown, kClosed.
// The tag names the kind of ad: kRewardedTag or kInterstitialTag. Callbacks come on the main
// thread: kShown inside the call that showed the ad, the end of it in a later frame.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Engine;

class AdMediation {
 public:
  using DisplayListener = std::function<void(const std::string& adState, const std::string& adTag)>;

  static constexpr std::string_view kShown = "shown";
  static constexpr std::string_view kClosed = "closed";
  static constexpr std::string_view kRewardComplete = "incentivized_result_complete";
  static constexpr std::string_view kRewardIncomplete = "incentivized_result_incomplete";
  static constexpr std::string_view kRewardedTag = "rewarded";
  static constexpr std::string_view kInterstitialTag = "interstitial";

  virtual ~AdMediation() = default;

  // The engine's service; the desktop stand-in is installed the first time it is asked for.
  static AdMediation& Of(Engine& engine);

  // Starts the SDK; until then nothing is ready. A second start is ignored.
  virtual void Start(std::string appKey, int flags) = 0;
  virtual bool started() const = 0;
  virtual void ShowTestSuite() = 0;

  virtual bool IsRewardedReady() const = 0;
  // Shows a rewarded video when one is ready; otherwise nothing happens and nothing is heard.
  virtual void ShowRewarded() = 0;
  virtual void FetchRewarded() = 0;

  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
  virtual void FetchInterstitial() = 0;

  // An ad covers the game.
  virtual bool IsShowing() const = 0;

  // The SDK keeps a single listener: setting one replaces the last, an empty one removes it.
  void SetDisplayListener(DisplayListener listener) { listener_ = std::move(listener); }
  bool hasDisplayListener() const { return static_cast<bool>(listener_); }

 protected:
  void Report(std::string_view state, std::string_view tag);

 private:
  DisplayListener listener_;
};

// The desktop has no ad network: a rewarded video or an interstitial is the stand-in overlay
// (StandInAdOverlay), a few seconds of real time that the player may close early. An ad is
// ready once the SDK has started and whenever none is showing; showing one uses it up and a
// fetch makes the next one ready, as the network's cache would.
class DesktopAdMediation : public AdMediation {
 public:
  explicit DesktopAdMediation(Engine& engine);

  double videoSeconds = 3.0;         // length of the stand-in rewarded video
  double interstitialSeconds = 3.0;  // length of the stand-in interstitial

  void Start(std::string appKey, int flags) override;
  bool started() const override { return started_; }
  void ShowTestSuite() override;

  bool IsRewardedReady() const override;
  void ShowRewarded() override;
  void FetchRewarded() override { rewardedLoaded_ = true; }

  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void FetchInterstitial() override { interstitialLoaded_ = true; }

  bool IsShowing() const override { return showing_; }

  const std::string& appKey() const { return appKey_; }
  int testSuiteOpened() const { return testSuiteOpened_; }

 private:
  void Play(std::string_view title, double seconds, bool rewarded);

  Engine& engine_;
  bool started_ = false;
  std::string appKey_;
  bool rewardedLoaded_ = false;
  bool interstitialLoaded_ = false;
  bool showing_ = false;
  int testSuiteOpened_ = 0;
  std::shared_ptr<char> life_ = std::make_shared<char>();  // the overlay's callback checks it
};

// For tests: the test says what is ready and how a shown ad ends. Showing works only when the
// test made that kind ready, and uses it up; the listener hears kShown at once and the end of
// the ad when the test calls CompleteRewarded, CloseRewardedEarly or CloseInterstitial.
class FakeAdMediation : public AdMediation {
 public:
  void SetRewardedReady(bool ready) { rewardedReady_ = ready; }
  void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }

  void CompleteRewarded();
  void CloseRewardedEarly();
  void CloseInterstitial();

  void Start(std::string appKey, int flags) override;
  bool started() const override { return started_; }
  void ShowTestSuite() override { ++testSuiteShows; }
  bool IsRewardedReady() const override { return rewardedReady_ && !IsShowing(); }
  void ShowRewarded() override;
  void FetchRewarded() override { ++rewardedFetches; }
  bool IsInterstitialReady() const override { return interstitialReady_ && !IsShowing(); }
  void ShowInterstitial() override;
  void FetchInterstitial() override { ++interstitialFetches; }
  bool IsShowing() const override { return showingRewarded_ || showingInterstitial_; }

  bool showingRewarded() const { return showingRewarded_; }
  bool showingInterstitial() const { return showingInterstitial_; }

  std::string appKey;
  int flags = 0;
  int starts = 0;
  int testSuiteShows = 0;
  int rewardedShowRequests = 0;  // every ShowRewarded call, shown or not
  int rewardedShows = 0;
  int rewardedFetches = 0;
  int interstitialShowRequests = 0;
  int interstitialShows = 0;
  int interstitialFetches = 0;

 private:
  bool started_ = false;
  bool rewardedReady_ = false;
  bool interstitialReady_ = false;
  bool showingRewarded_ = false;
  bool showingInterstitial_ = false;
};

}  // namespace engine
