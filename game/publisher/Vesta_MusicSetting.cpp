/*
 * Ties a toggle and a slider to stored music preferences and to the running Vesta_BgmManager.
 * Start first shows the stored values without notifying, then connects the handlers. From there
 * the toggle raises BGM_ON or BGM_OFF, while each slider change goes through BGM_Volume_Setting to
 * the store, the label and the manager.
 */
#include "game/publisher/Vesta_MusicSetting.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/ClaimInstance.h"
#include "game/foundation/LocalizationService.h"
#include "game/profile/PrefsEx.h"
#include "game/publisher/Vesta_BgmManager.h"

using Tarn::Utils::PrefsEx;

void Vesta_MusicSetting::Start() {
  if (!Tarn::Utils::LiveInstance(Vesta_BgmManager::instance, engine())) return;
  if (auto* toggle = _BGMController.get()) {
    // Set silently and before connecting, so showing the stored choice does not raise BGM_ON or
    // BGM_OFF; a missing key counts as on.
    toggle->SetIsOnWithoutNotify(PrefsEx::GetInt(Vesta_BgmManager::BGM_TYPE, 1) == 1);
    musicToggled_ = toggle->onValueChanged.ConnectScoped([](bool on) {
      if (on) Vesta_BgmManager::BGM_ON.Raise();
      else Vesta_BgmManager::BGM_OFF.Raise();
    });
  }
  if (auto* slider = _volumeSlider.get()) {
    slider->SetMaxValue(10.f);
    slider->SetValueWithoutNotify(static_cast<float>(
        PrefsEx::GetInt(Vesta_BgmManager::BGM_VOLUME_TYPE, Vesta_BgmManager::kDefaultVolume)));
    volumeChanged_ = slider->onValueChanged.ConnectScoped([this](float) { BGM_Volume_Setting(); });
  }
  // The silent set above triggers no handler, so the label and the manager get their first volume
  // from this call.
  BGM_Volume_Setting();
  languageChanged_ =
      Tarn::Localization::LocalizationService::Instance().OnChangeLocalization.ConnectScoped(
          [this] { ShowVolume(); });
}

void Vesta_MusicSetting::BGM_Volume_Setting() {
  Vesta_BgmManager* manager = Tarn::Utils::LiveInstance(Vesta_BgmManager::instance, engine());
  engine::ui::Slider* slider = _volumeSlider.get();
  if (!manager || !slider) return;
  // Rounded rather than cut, so 6.98 is stored as 7. The comparison below spares a save when the
  // step has not changed.
  const int value = static_cast<int>(std::lround(slider->value()));
  if (PrefsEx::GetInt(Vesta_BgmManager::BGM_VOLUME_TYPE, Vesta_BgmManager::kDefaultVolume) != value)
    PrefsEx::SetInt(Vesta_BgmManager::BGM_VOLUME_TYPE, value);
  ShowVolume();
  manager->SetVolume(slider->value() / 10.f);
}

void Vesta_MusicSetting::ShowVolume() {
  engine::ui::Text* label = _volumeValue.get();
  engine::ui::Slider* slider = _volumeSlider.get();
  if (!label || !slider) return;
  label->SetText(engine::Format(
      Tarn::Localization::LocalizationService::Instance().GetTextByKey("musicVolume"),
      static_cast<int>(std::lround(slider->value()))));
}
