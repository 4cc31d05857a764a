#pragma once
// The game's own wrapper over the ad-mediation service: rewarded videos, their two completion
// events, the interstitial countdown and a pause pair. A persistent single instance.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class TarnAds_Show : public engine::Component {
 public:
  inline static engine::Ref<TarnAds_Show> Instance;
  inline static bool first_time_shown = false;
  // Shared by every subscriber: connect before asking for a video, disconnect afterwards.
  inline static engine::Event<> IncentivizedComplited;
  inline static engine::Event<> IncentivizedIncomplited;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

  static bool IncentivizedAvailable();
  static void InitializeIncentivized();
  void ShowIncentivized();
  // Marks an interstitial point; it shows nothing itself.
  void ShowNow();
  void PauseOn();
  void PauseOff();
  void ShowFakeAd(std::string message);
  void CloseFakeAd();

  bool show_on_first_run = false;
  bool show_on_timer = false;
  float timer = 240.f;  // interstitial countdown, seconds
  float timer_val = 0.f;
  bool isPause = false;  // the game was already paused when PauseOn ran
  engine::Ref<engine::GameObject> adCanvasGO;
  engine::Ref<engine::ui::Text> fakeAdevertText;
  engine::Ref<engine::ui::Button> fakeAdevertButton;
};
