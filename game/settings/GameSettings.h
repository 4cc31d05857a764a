#pragma once
// The player's settings that are not the music's own (the music switch and volume belong to
// the music manager): the sound volume, the language, a left-handed match layout, rumble, the
// text size and the fight's assists. Each is kept in the preference store under its key and
// takes effect at once; the sound volume and the text size are applied again whenever a scene
// starts, since the audio system and the UI do not keep them.
//
// The assists are preferences of their own, never part of the profile: a save means the same
// catch and the same money with them on or off.
//
// Reads are clamped to their range, so a damaged value falls back to something sane instead
// of a silent or deafening game.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Engine;
class PreferenceStore;
}  // namespace engine

class GameSettings : public engine::Component {
 public:
  inline static engine::Ref<GameSettings> instance;

  inline static const std::string SoundVolumeKey = "soundVolume";  // tenths, 0..10
  inline static const std::string LeftHandedKey = "leftHanded";    // 1: controls on the left
  inline static const std::string RumbleKey = "rumble";            // 1: on (the default)
  inline static const std::string TextSizeKey = "textSize";        // 0 normal, 1 large, 2 larger
  static constexpr int kMaxVolume = 10;
  static constexpr int kTextSizes = 3;

  // Each assist is off (0) or one of kAssistSteps steps easier.
  enum class Assist { WiderBand, SlowerDrift, LongerSwipe };
  inline static const std::string AssistBandKey = "assistBand";
  inline static const std::string AssistDriftKey = "assistDrift";
  inline static const std::string AssistSwipeKey = "assistSwipe";
  static constexpr int kAssistSteps = 3;

  void Awake() override;
  void OnDestroy() override;

  static int SoundVolume(const engine::PreferenceStore& prefs);
  static bool LeftHanded(const engine::PreferenceStore& prefs);
  static bool Rumble(const engine::PreferenceStore& prefs);
  static int TextSize(const engine::PreferenceStore& prefs);
  // How much larger than authored a text size draws the texts: 1, 1.2, 1.4.
  static float TextScale(int textSize);
  static int AssistLevel(const engine::PreferenceStore& prefs, Assist assist);
  static const std::string& AssistKey(Assist assist);

  void SetSoundVolume(int tenths);
  void SetLeftHanded(bool left);
  void SetRumble(bool on);
  void SetTextSize(int textSize);
  void SetAssistLevel(Assist assist, int level);
  // One of the game's languages ("English", "Russian", "ChineseSimplified"); every label
  // relabels itself through the localization service's change event.
  void SetLanguage(const std::string& language);

  // Shakes the device when the player allows it: strength 0..1, seconds of real time.
  static void RumbleIfAllowed(engine::Engine& engine, float strength, float seconds);

  // Raised after any setting changed.
  engine::Event<> OnChanged;

 private:
  void Changed();
  void ApplySoundVolume();
  void ApplyTextSize();
};
