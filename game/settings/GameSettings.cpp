/*
 * Settings are read through static getters that need only a preference store, so they work without
 * a live component. The setters here store a value, push it to the audio system or the UI where
 * one of them holds a copy, and end in Changed(), which saves and notifies. The apply steps read
 * the store back instead of taking a value, so a setter has to write before it applies.
 */
#include "game/settings/GameSettings.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiLayout.h"
#include "game/foundation/LocalizationService.h"
#include "game/foundation/ClaimInstance.h"

using Tarn::Localization::LocalizationService;

void GameSettings::Awake() {
  Tarn::Utils::TakeOverInstance(instance, *this);
  ApplySoundVolume();
  ApplyTextSize();
}

void GameSettings::OnDestroy() {
  // A component that is no longer the registered one must not clear the reference to the one that
  // is.
  if (instance.get() == this) instance = {};
}

int GameSettings::SoundVolume(const engine::PreferenceStore& prefs) {
  return std::clamp(prefs.GetInt(SoundVolumeKey, kMaxVolume), 0, kMaxVolume);
}

bool GameSettings::LeftHanded(const engine::PreferenceStore& prefs) {
  // Only an exact 1 means left-handed, while Rumble takes any non-zero value as on: a stored 2
  // reads as right-handed with rumble on.
  return prefs.GetInt(LeftHandedKey, 0) == 1;
}

bool GameSettings::Rumble(const engine::PreferenceStore& prefs) {
  return prefs.GetInt(RumbleKey, 1) != 0;
}

int GameSettings::TextSize(const engine::PreferenceStore& prefs) {
  return std::clamp(prefs.GetInt(TextSizeKey, 0), 0, kTextSizes - 1);
}

float GameSettings::TextScale(int textSize) {
  // Size 2 gives 1 + 0.2 * 2 = 1.4; a size of 5 is clamped to 2 first and gives the same.
  return 1.f + 0.2f * static_cast<float>(std::clamp(textSize, 0, kTextSizes - 1));
}

const std::string& GameSettings::AssistKey(Assist assist) {
  switch (assist) {
    case Assist::WiderBand: return AssistBandKey;
    case Assist::SlowerDrift: return AssistDriftKey;
    case Assist::LongerSwipe: break;
  }
  // Outside the switch, so that a value beyond the enum still yields a valid reference.
  return AssistSwipeKey;
}

int GameSettings::AssistLevel(const engine::PreferenceStore& prefs, Assist assist) {
  return std::clamp(prefs.GetInt(AssistKey(assist), 0), 0, kAssistSteps);
}

void GameSettings::SetSoundVolume(int tenths) {
  engine().prefs().SetInt(SoundVolumeKey, std::clamp(tenths, 0, kMaxVolume));
  ApplySoundVolume();
  Changed();
}

void GameSettings::SetLeftHanded(bool left) {
  engine().prefs().SetInt(LeftHandedKey, left ? 1 : 0);
  Changed();
}

void GameSettings::SetRumble(bool on) {
  engine().prefs().SetInt(RumbleKey, on ? 1 : 0);
  // A short buzz as the switch goes on tells the player what they turned on.
  if (on) engine::Haptics::Of(engine()).Rumble(0.4f, 0.15f);
  Changed();
}

void GameSettings::SetTextSize(int textSize) {
  engine().prefs().SetInt(TextSizeKey, std::clamp(textSize, 0, kTextSizes - 1));
  ApplyTextSize();
  Changed();
}

void GameSettings::SetAssistLevel(Assist assist, int level) {
  engine().prefs().SetInt(AssistKey(assist), std::clamp(level, 0, kAssistSteps));
  Changed();
}

void GameSettings::SetLanguage(const std::string& language) {
  LocalizationService::Instance().Localization(language);
  Changed();
}

void GameSettings::Changed() {
  // A setting is committed as it is made: the next save point may be minutes of play away,
  // and a phone may kill the game before it comes.
  engine().prefs().Save();
  // Listeners run last, when the new value is already stored and applied.
  OnChanged();
}

void GameSettings::RumbleIfAllowed(engine::Engine& engine, float strength, float seconds) {
  if (Rumble(engine.prefs())) engine::Haptics::Of(engine).Rumble(strength, seconds);
}

void GameSettings::ApplySoundVolume() {
  // Both sides are cast because integer division would mute every volume below the maximum; 7
  // becomes 0.7.
  engine().System<engine::AudioSystem>().SetVolume(
      static_cast<float>(SoundVolume(engine().prefs())) / static_cast<float>(kMaxVolume));
}

void GameSettings::ApplyTextSize() {
  engine::ui::UiLayout::Of(engine()).SetTextScale(TextScale(TextSize(engine().prefs())));
}
