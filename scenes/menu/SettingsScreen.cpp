#include "scenes/menu/SettingsScreen.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/feedback/UiClickSounds.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/MenuPanels.h"
#include "game/settings/GameSettings.h"
#include "scenes/PublisherObjects.h"
#include "scenes/UiBuilder.h"
#include "scenes/menu/MenuSceneParts.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

constexpr float kRowHeight = 84.f;
constexpr float kLabelWidth = 300.f;

struct Language {
  const char* name;     // the localization service's
  const char* caption;  // in its own language, so a player lost in another can find it
};
constexpr std::array<Language, 3> kLanguages{Language{"English", "English"},
                                             Language{"Russian", "Русский"},
                                             Language{"ChineseSimplified", "简体中文"}};

engine::GameObject* Row(UiBuilder& ui, engine::GameObject* screen, std::string name, float y,
                        std::string_view labelKey) {
  engine::GameObject* row =
      ui.Rect(std::move(name), screen, a::kCenter, {0.f, y}, {900.f, kRowHeight});
  ui.Label("Caption", row, labelKey, a::kLeft, {0.f, 0.f}, {kLabelWidth, kRowHeight}, 32,
           TextAnchor::MiddleLeft);
  return row;
}

// An on/off box like the music's, in the row's control column.
engine::ui::Toggle* Switch(UiBuilder& ui, engine::GameObject* row) {
  return ui.CheckBox("Switch", row, a::kLeft, {kLabelWidth + 20.f, 0.f}, 64.f, 40.f);
}

}  // namespace

void BuildSettingsScreen(UiBuilder& ui, MenuSceneParts& menu) {
  int screenId = 0;
  engine::GameObject* screen =
      AddMenuScreen(ui, menu, "SettingsScreen", "settingsTitle", &screenId);
  // On the canvas, which is active from the start: the stored volume applies at once.
  auto* settings = menu.canvas->AddComponent<GameSettings>();
  menu.canvas->AddComponent<UiClickSounds>();
  engine::PreferenceStore& prefs = screen->engine().prefs();

  // Sound: every effect and the ambience, in tenths like the music's volume.
  engine::GameObject* sound = Row(ui, screen, "SoundRow", 190.f, "settingsSound");
  const UiBuilder::Bar bar =
      ui.ValueBar("SoundSlider", sound, a::kLeft, {kLabelWidth + 20.f, 0.f}, {360.f, 30.f}, false,
                  {0.f, 0.f, 0.f, 0.5f}, palette::kTextGold);
  bar.slider->interactable = true;
  bar.background->raycastTarget = true;
  bar.slider->SetWholeNumbers(true);
  bar.slider->SetMaxValue(static_cast<float>(GameSettings::kMaxVolume));
  bar.slider->SetValueWithoutNotify(static_cast<float>(GameSettings::SoundVolume(prefs)));
  engine::ui::Text* value = ui.Text("SoundValue", sound, a::kLeft, {kLabelWidth + 400.f, 0.f},
                                    {100.f, kRowHeight}, 30, TextAnchor::MiddleLeft);
  value->SetText(std::to_string(GameSettings::SoundVolume(prefs)));
  bar.slider->onValueChanged.Connect([settings, value](float v) {
    settings->SetSoundVolume(static_cast<int>(v));
    value->SetText(std::to_string(static_cast<int>(v)));
  });

  // The music keeps its own switch and volume, shared with the boot screen's.
  engine::GameObject* music = BuildMusicSettings(ui, screen, {-190.f, 100.f});
  (void)music;

  engine::GameObject* language = Row(ui, screen, "LanguageRow", 10.f, "settingsLanguage");
  std::array<engine::ui::Image*, kLanguages.size()> faces{};
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name = kLanguages[i].name;
    engine::ui::Button* b = ui.Button(name + "Button", language, a::kLeft,
                                      {kLabelWidth + 20.f + static_cast<float>(i) * 200.f, 0.f},
                                      {185.f, 68.f}, palette::kButton, "", 28);
    UiBuilder::CaptionOf(*b)->SetText(kLanguages[i].caption);
    b->onClick.Connect([settings, name] { settings->SetLanguage(name); });
    faces[i] = b->gameObject()->GetComponent<engine::ui::Image>();
  }
  // The language in use is the green one.
  auto markLanguage = [faces] {
    const std::string& current = Tarn::Localization::LocalizationService::Instance().Localization();
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
      faces[i]->SetColor(current == kLanguages[i].name ? palette::kButtonGo : palette::kButton);
  };
  settings->OnChanged.Connect(markLanguage);

  engine::ui::Toggle* left =
      Switch(ui, Row(ui, screen, "LeftHandedRow", -80.f, "settingsLeftHanded"));
  left->SetIsOnWithoutNotify(GameSettings::LeftHanded(prefs));
  left->onValueChanged.Connect([settings](bool on) { settings->SetLeftHanded(on); });

  engine::ui::Toggle* rumble = Switch(ui, Row(ui, screen, "RumbleRow", -170.f, "settingsRumble"));
  rumble->SetIsOnWithoutNotify(GameSettings::Rumble(prefs));
  rumble->onValueChanged.Connect([settings](bool on) { settings->SetRumble(on); });

  MenuPanels* panels = menu.panels;
  // The language is known once the scene has woken, so the mark is set as the screen opens.
  AddSideBarButton(ui, menu, "SettingsButton", "settingsButton")
      ->onClick.Connect([panels, screenId, markLanguage] {
        markLanguage();
        panels->Show(screenId);
      });
}

}  // namespace scenes
