#pragma once
// The game's own wrapper over the ad-mediation service: rewarded videos, their two completion
// events, the interstitial countdown and a pause pair. A persistent single instance; a copy
// that a later scene brings along removes itself.
//
// The completion events are shared by every subscriber: connect before asking for a video,
// disconnect afterwards. They are static members as far as the callers can tell, but keep their
// handlers with the running engine (EngineLocalEvent), so every engine starts with none.
//
// A development build has no ad network to speak of: a rewarded video there is the substitute
// panel ("AdCanvas" under this object), which closes on its button and raises neither event.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/ads/EngineLocalEvent.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TarnAds_Show : public engine::Component {
 public:
  inline static engine::Ref<TarnAds_Show> Instance;
  inline static bool first_time_shown = false;  // nothing sets it; show_on_first_run always runs
  inline static EngineLocalEvent IncentivizedComplited;    // watched to the end
  inline static EngineLocalEvent IncentivizedIncomplited;  // closed early

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The current engine's SDK has a rewarded video ready.
  static bool IncentivizedAvailable();
  // Makes the SDK report rewarded outcomes through the two events (the current engine's SDK
  // unless told). The registered wrapper does this when it is created.
  static void InitializeIncentivized();
  static void InitializeIncentivized(engine::Engine& engine);

  void ShowIncentivized();
  // Marks an interstitial point (restarting the countdown); it shows nothing itself.
  void ShowNow();
  void PauseOn();
  void PauseOff();
  void ShowFakeAd(std::string message);
  void CloseFakeAd();

  bool show_on_first_run = false;  // false  ShowNow when enabled
  bool show_on_timer = false;      // false  run the interstitial countdown
  float timer = 240.f;             // 240    countdown length, game seconds
  float timer_val = 0.f;           //        countdown left
  bool isPause = false;            // false  the game was already paused when PauseOn ran
  engine::Ref<engine::GameObject> adCanvasGO;
  engine::Ref<engine::ui::Text> fakeAdevertText;
  engine::Ref<engine::ui::Button> fakeAdevertButton;

 private:
  bool registered() const { return Instance.get() == this; }
  void FindFakeAdPanel();
  engine::ScopedConnection closeClicked_;
};
