#include "game/ads/TarnAds_Show.h"

#include <string_view>
#include <utility>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/AdMediation.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/foundation/ClaimInstance.h"

namespace {

// The panel's parts may sit anywhere inside it, however the scene lays it out.
engine::GameObject* FindDescendant(const engine::Transform& root, std::string_view name) {
  for (engine::Transform* child : root.children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
    if (engine::GameObject* found = FindDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

void TarnAds_Show::Awake() {
  switch (Tarn::Utils::ClaimInstanceOnce(Instance, *this, true)) {
    case Tarn::Utils::Claim::Taken:
      // Installed here because nothing else would: the spin wheel waits for these events.
      InitializeIncentivized(engine());
      break;
    case Tarn::Utils::Claim::AlreadyHeld: break;
    case Tarn::Utils::Claim::Refused: return;
  }
  timer_val = timer;
  FindFakeAdPanel();
  CloseFakeAd();
}

void TarnAds_Show::OnEnable() {
  if (!registered()) return;
  if (show_on_first_run && !first_time_shown) ShowNow();
}

void TarnAds_Show::Start() {
  // Checked once the whole scene is awake: the panel's own canvas brings the event system.
  if (registered() && !engine().FindSystem<engine::ui::EventSystem>())
    engine().log().Error("It seems that the scene doesn't have EventSystem.");
}

void TarnAds_Show::Update() {
  if (!registered() || !show_on_timer) return;
  timer_val -= engine().clock().deltaTime();
  if (timer_val <= 0.f) ShowNow();
}

void TarnAds_Show::OnDestroy() {
  if (!registered()) return;
  Instance.reset();
  // The listener raises this engine's events; it must not outlive the wrapper in an SDK that a
  // test keeps after the engine is gone. Service, not Of: no stand-in is made just to clear it.
  if (auto* sdk = engine().Service<engine::AdMediation>()) sdk->SetDisplayListener({});
}

bool TarnAds_Show::IncentivizedAvailable() {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return e && engine::AdMediation::Of(*e).IsRewardedReady();
}

void TarnAds_Show::InitializeIncentivized() { InitializeIncentivized(engine::Engine::Current()); }

void TarnAds_Show::InitializeIncentivized(engine::Engine& e) {
  engine::AdMediation::Of(e).SetDisplayListener(
      [&e](const std::string& adState, const std::string&) {
        if (adState == engine::AdMediation::kRewardComplete) IncentivizedComplited.In(e).Raise();
        else if (adState == engine::AdMediation::kRewardIncomplete)
          IncentivizedIncomplited.In(e).Raise();
      });
}

void TarnAds_Show::ShowIncentivized() {
  if (engine().isDevelopmentBuild()) {
    ShowFakeAd("Incentivized");
    return;
  }
  engine::AdMediation& sdk = engine::AdMediation::Of(engine());
  if (sdk.IsRewardedReady()) sdk.ShowRewarded();
  sdk.FetchRewarded();
}

void TarnAds_Show::ShowNow() {
  if (!engine().isDevelopmentBuild() && show_on_timer) timer_val = timer;
}

void TarnAds_Show::PauseOn() {
  engine::Clock& clock = engine().clock();
  if (clock.timeScale() == 0.f) isPause = true;
  clock.SetTimeScale(0.f);
  engine().System<engine::AudioSystem>().SetVolume(0.f);
}

void TarnAds_Show::PauseOff() {
  engine::Clock& clock = engine().clock();
  clock.SetTimeScale(1.f);
  if (isPause) {
    clock.SetTimeScale(0.f);
    isPause = false;
  }
  engine().System<engine::AudioSystem>().SetVolume(1.f);
}

void TarnAds_Show::ShowFakeAd(std::string message) {
  if (auto* canvas = adCanvasGO.get()) canvas->SetActive(true);
  if (auto* text = fakeAdevertText.get()) text->SetText(std::move(message));
}

void TarnAds_Show::CloseFakeAd() {
  if (auto* canvas = adCanvasGO.get()) canvas->SetActive(false);
}

void TarnAds_Show::FindFakeAdPanel() {
  engine::Transform* canvas = transform().Find("AdCanvas");
  if (!canvas) {
    // Only development builds show the panel; a release scene may leave it out.
    engine().log().Warning("TarnAds_Show: no AdCanvas child, the substitute ad panel is off");
    return;
  }
  adCanvasGO = &canvas->gameObject();
  if (engine::GameObject* text = FindDescendant(*canvas, "FakeMessageText"))
    fakeAdevertText = text->GetComponent<engine::ui::Text>();
  if (engine::GameObject* button = FindDescendant(*canvas, "CloseButton"))
    fakeAdevertButton = button->GetComponent<engine::ui::Button>();
  if (auto* button = fakeAdevertButton.get())
    closeClicked_ = button->onClick.ConnectScoped(this, &TarnAds_Show::CloseFakeAd);
}
