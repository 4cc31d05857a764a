#include "scenes/SettingsControls.h"

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/foundation/LocalizationService.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsLayout.h"
#include "scenes/PublisherObjects.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::ui::TextAnchor;

// Two columns in the 1280 x 720 reference, clear of a screen's title above and of its back
// button in the bottom-left corner.
constexpr float kLeftColumn = -310.f;
constexpr float kRightColumn = 330.f;
constexpr float kColumnWidth = 580.f;
constexpr float kRowHeight = 70.f;
constexpr float kRowStep = 80.f;  // from one row's middle to the next
constexpr float kLabelWidth = 240.f;
constexpr float kControls = kLabelWidth + 10.f;  // where a row's controls start

struct Language {
  const char* name;     // the localization service's
  const char* caption;  // in its own language, so a player lost in another can find it
};
constexpr std::array<Language, 3> kLanguages{Language{"English", "English"},
                                             Language{"Russian", "Русский"},
                                             Language{"ChineseSimplified", "简体中文"}};

struct AssistRow {
  GameSettings::Assist assist;
  const char* name;
  const char* key;
};
constexpr std::array<AssistRow, 3> kAssists{
    AssistRow{GameSettings::Assist::WiderBand, "BandRow", "assistBand"},
    AssistRow{GameSettings::Assist::SlowerDrift, "DriftRow", "assistDrift"},
    AssistRow{GameSettings::Assist::LongerSwipe, "SwipeRow", "assistSwipe"}};

constexpr std::array<const char*, GameSettings::kTextSizes> kSizeKeys{
    "textSizeNormal", "textSizeLarge", "textSizeLarger"};

engine::GameObject* Row(UiBuilder& ui, engine::GameObject* parent, std::string name, float x,
                        float y, std::string_view labelKey) {
  engine::GameObject* row =
      ui.Rect(std::move(name), parent, a::kCenter, {x, y}, {kColumnWidth, kRowHeight});
  ui.Label("Caption", row, labelKey, a::kLeft, {0.f, 0.f}, {kLabelWidth, kRowHeight}, 28,
           TextAnchor::MiddleLeft);
  return row;
}

// A row of choices of which one is in use: one toggle group per row.
engine::ui::Toggle* ChoiceButton(UiBuilder& ui, engine::GameObject* row, std::string name, float x,
                                 float width, std::string_view captionKey) {
  auto* group = row->GetComponent<engine::ui::ToggleGroup>();
  if (!group) group = row->AddComponent<engine::ui::ToggleGroup>();
  return ui.Choice(std::move(name), row, a::kLeft, {x, 0.f}, {width, 58.f}, palette::kButton,
                   captionKey, 24, *group);
}

float Nth(std::size_t i, float width) { return kControls + static_cast<float>(i) * (width + 6.f); }

engine::ui::Toggle* Switch(UiBuilder& ui, engine::GameObject* row) {
  return ui.CheckBox("Switch", row, a::kLeft, {kControls, 0.f}, 58.f, 36.f);
}

}  // namespace

std::function<void()> BuildSettingsControls(UiBuilder& ui, engine::GameObject* parent,
                                            GameSettings& settings) {
  GameSettings* s = &settings;
  const engine::PreferenceStore& prefs = parent->engine().prefs();
  auto* layout = parent->AddComponent<SettingsLayout>();
  const auto block = [layout](engine::GameObject* o, float column, float height) {
    auto& rect = engine::ui::RectTransform::Of(*o);
    layout->blocks.push_back({&rect, rect.anchoredPosition(), column, height});
    return o;
  };

  // ---- Left: sound, music, language, text size, hands, rumble. ---------------------------
  // Sound: every effect and the ambience, in tenths like the music's volume.
  engine::GameObject* sound = block(
      Row(ui, parent, "SoundRow", kLeftColumn, 200.f, "settingsSound"), kLeftColumn, kRowStep);
  const UiBuilder::Bar bar =
      ui.ValueBar("SoundSlider", sound, a::kLeft, {kControls, 0.f}, {250.f, 28.f}, false,
                  {0.f, 0.f, 0.f, 0.5f}, palette::kTextGold);
  bar.slider->interactable = true;
  bar.background->raycastTarget = true;
  bar.slider->SetWholeNumbers(true);
  bar.slider->SetMaxValue(static_cast<float>(GameSettings::kMaxVolume));
  bar.slider->SetValueWithoutNotify(static_cast<float>(GameSettings::SoundVolume(prefs)));
  engine::ui::Text* value = ui.Text("SoundValue", sound, a::kLeft, {kControls + 270.f, 0.f},
                                    {60.f, kRowHeight}, 28, TextAnchor::MiddleLeft);
  value->SetText(std::to_string(GameSettings::SoundVolume(prefs)));
  bar.slider->onValueChanged.Connect([s, value](float v) {
    s->SetSoundVolume(static_cast<int>(v));
    value->SetText(std::to_string(static_cast<int>(v)));
  });

  // The music keeps its own switch and volume, with the boot screen's keys.
  block(
      BuildMusicSettings(ui, parent, {kLeftColumn - (kColumnWidth - kMusicRowWidth) / 2.f, 120.f}),
      kLeftColumn, kRowStep);

  engine::GameObject* language = block(
      Row(ui, parent, "LanguageRow", kLeftColumn, 40.f, "settingsLanguage"), kLeftColumn, kRowStep);
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string name = kLanguages[i].name;
    engine::ui::Toggle* b = ChoiceButton(ui, language, name + "Button", Nth(i, 104.f), 104.f, "");
    UiBuilder::CaptionOf(*b)->SetText(kLanguages[i].caption);
    b->onValueChanged.Connect([s, name](bool on) {
      if (on) s->SetLanguage(name);
    });
  }

  engine::GameObject* textSize =
      block(Row(ui, parent, "TextSizeRow", kLeftColumn, -40.f, "settingsTextSize"), kLeftColumn,
            kRowStep);
  for (std::size_t i = 0; i < kSizeKeys.size(); ++i)
    ChoiceButton(ui, textSize, "Size" + std::to_string(i), Nth(i, 104.f), 104.f, kSizeKeys[i])
        ->onValueChanged.Connect([s, i](bool on) {
          if (on) s->SetTextSize(static_cast<int>(i));
        });

  engine::ui::Toggle* left =
      Switch(ui, block(Row(ui, parent, "LeftHandedRow", kLeftColumn, -120.f, "settingsLeftHanded"),
                       kLeftColumn, kRowStep));
  left->SetIsOnWithoutNotify(GameSettings::LeftHanded(prefs));
  left->onValueChanged.Connect([s](bool on) { s->SetLeftHanded(on); });

  engine::ui::Toggle* rumble =
      Switch(ui, block(Row(ui, parent, "RumbleRow", kLeftColumn, -200.f, "settingsRumble"),
                       kLeftColumn, kRowStep));
  rumble->SetIsOnWithoutNotify(GameSettings::Rumble(prefs));
  rumble->onValueChanged.Connect([s](bool on) { s->SetRumble(on); });

  // ---- Right: the fight's assists, each off or a step easier. ----------------------------
  // One block: its title, three rows and a note, from y 240 down to -200 of the layout.
  engine::GameObject* assists =
      block(ui.Rect("Assists", parent, a::kCenter, {kRightColumn, 20.f}, {kColumnWidth, 480.f}),
            kRightColumn, 480.f);
  ui.Label("Title", assists, "assistsTitle", a::kCenter, {0.f, 180.f}, {kColumnWidth, kRowHeight},
           32, TextAnchor::MiddleLeft, palette::kTextGold);
  using A = GameSettings::Assist;
  std::array<engine::ui::ToggleGroup*, kAssists.size()> steps{};
  for (std::size_t r = 0; r < kAssists.size(); ++r) {
    engine::GameObject* row = Row(ui, assists, kAssists[r].name, 0.f,
                                  100.f - kRowStep * static_cast<float>(r), kAssists[r].key);
    for (int step = 0; step <= GameSettings::kAssistSteps; ++step) {
      // Off is wider than the numbered steps after it.
      const float x =
          step == 0 ? kControls : kControls + 98.f + static_cast<float>(step - 1) * 70.f;
      engine::ui::Toggle* b = ChoiceButton(ui, row, "Step" + std::to_string(step), x,
                                           step == 0 ? 92.f : 64.f, step == 0 ? "assistOff" : "");
      if (step > 0) UiBuilder::CaptionOf(*b)->SetText(std::to_string(step));
      const A assist = kAssists[r].assist;
      b->onValueChanged.Connect([s, assist, step](bool on) {
        if (on) s->SetAssistLevel(assist, step);
      });
    }
    steps[r] = row->GetComponent<engine::ui::ToggleGroup>();
  }
  ui.Label("Note", assists, "assistsNote", a::kCenter, {0.f, -180.f}, {kColumnWidth, 110.f}, 22,
           TextAnchor::UpperLeft, {0.85f, 0.92f, 1.f, 1.f});

  // The stored choices, shown without a word back to the settings.
  engine::Ref<engine::ui::ToggleGroup> languages =
      language->GetComponent<engine::ui::ToggleGroup>();
  engine::Ref<engine::ui::ToggleGroup> sizes = textSize->GetComponent<engine::ui::ToggleGroup>();
  std::array<engine::Ref<engine::ui::ToggleGroup>, kAssists.size()> assistSteps;
  for (std::size_t r = 0; r < kAssists.size(); ++r) assistSteps[r] = steps[r];
  auto mark = [s, languages, sizes, assistSteps] {
    const engine::PreferenceStore& p = s->engine().prefs();
    const std::string& current = Tarn::Localization::LocalizationService::Instance().Localization();
    if (engine::ui::ToggleGroup* g = languages.get())
      for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (current == kLanguages[i].name) g->SetActiveIndex(static_cast<int>(i), false);
    if (engine::ui::ToggleGroup* g = sizes.get())
      g->SetActiveIndex(GameSettings::TextSize(p), false);
    for (std::size_t r = 0; r < kAssists.size(); ++r)
      if (engine::ui::ToggleGroup* g = assistSteps[r].get())
        g->SetActiveIndex(GameSettings::AssistLevel(p, kAssists[r].assist), false);
  };
  settings.OnChanged.Connect(mark);
  return mark;
}

void GrowTitleAndBackWithTheRows(engine::GameObject& parent) {
  auto* layout = parent.GetComponent<SettingsLayout>();
  if (!layout) return;
  for (const char* name : {"Title", "BackButton"})
    if (engine::Transform* t = parent.transform().Find(name))
      layout->inPlace.emplace_back(&engine::ui::RectTransform::Of(t->gameObject()));
}

}  // namespace scenes
