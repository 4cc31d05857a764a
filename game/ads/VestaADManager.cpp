#include "game/ads/VestaADManager.h"

#include <utility>

#include "game/ads/ADList.h"
#include "game/ads/VestaRewardManager.h"
#include "game/foundation/ClaimInstance.h"

void VestaADManager::Awake() {
  // Survival across scene loads comes with the scanner on the same object.
  if (!Tarn::Utils::ClaimInstance(_instance, *this, false)) return;
  _ADList = ADList::Load(engine());
}

void VestaADManager::OnDestroy() {
  if (_instance.get() == this) _ADList.reset();
}

void VestaADManager::Reset() { engine().log().Info("广告管理器已就绪"); }

void VestaADManager::ShowTestNative() { ShowAD("ShowTestNative"); }
void VestaADManager::ShowTestTable() { ShowAD("ShowTestChaPing"); }
void VestaADManager::ShowADOnPlay() { ShowAD("ShowADOnPlay"); }
void VestaADManager::ShowADOnAnyWhere() { ShowAD("ShowADOnAnyWhere"); }
void VestaADManager::ShowADOnStart() { ShowAD("ShowADOnStart"); }
void VestaADManager::ShowADOnSetting() { ShowAD("ShowADOnSetting"); }
void VestaADManager::ShowADOnFinish() { ShowAD("ShowADOnFinish"); }
void VestaADManager::ShowADOnPause() { ShowAD("ShowADOnPause"); }
void VestaADManager::ShowADOnBack() { ShowAD("ShowADOnBack"); }
void VestaADManager::HostExit() { ShowAD("HostExit"); }
void VestaADManager::ShowOPPO() { ShowAD("ShowOPPO"); }
void VestaADManager::ShowVIVO() { ShowAD("ShowVIVO"); }
void VestaADManager::Show233() { ShowAD("Show233"); }
void VestaADManager::ShowSanXing() { ShowAD("ShowSanXing"); }

void VestaADManager::ShowOV() {
  ShowOPPO();
  ShowVIVO();
}

void VestaADManager::ShowOV(const std::string& Key, int clickNum) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  engine::PreferenceStore& prefs = e->prefs();
  const int count = prefs.GetInt(Key, 0) + 1;
  if (clickNum < count) {
    prefs.SetInt(Key, 0);
    ShowOV();
  } else {
    prefs.SetInt(Key, count);
  }
}

void VestaADManager::ShowVideoAD(const std::string& ObjectName, const std::string& Method,
                                 const std::string& Value) {
  ShowAD("ShowVideo", ObjectName, Method, Value);
}

void VestaADManager::ShowVideo(std::function<void()> action) {
  engine::Engine* e = engine::Engine::CurrentOrNull();
  if (!e) return;
  VestaRewardManager::rewardAction = std::move(action);
  VestaRewardManager& receiver = VestaRewardManager::Ensure(*e);
  ShowVideoAD(receiver.gameObject()->name(), std::string(engine::PublisherActivity::kRewardMessage),
              "");
}
