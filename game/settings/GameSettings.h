#pragma once
// The player's settings that are not the music's own (the music switch and volume belong to
// the music manager): the sound volume, the language, a left-handed match layout and rumble.
// Each is kept in the preference store under its key and takes effect at once; the sound
// volume is applied again whenever a scene starts, since the audio system does not keep it.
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
  static constexpr int kMaxVolume = 10;

  void Awake() override;
  void OnDestroy() override;

  static int SoundVolume(const engine::PreferenceStore& prefs);
  static bool LeftHanded(const engine::PreferenceStore& prefs);
  static bool Rumble(const engine::PreferenceStore& prefs);

  void SetSoundVolume(int tenths);
  void SetLeftHanded(bool left);
  void SetRumble(bool on);
  // One of the game's languages ("English", "Russian", "ChineseSimplified"); every label
  // relabels itself through the localization service's change event.
  void SetLanguage(const std::string& language);

  // Shakes the device when the player allows it: strength 0..1, seconds of real time.
  static void RumbleIfAllowed(engine::Engine& engine, float strength, float seconds);

  // Raised after any setting changed.
  engine::Event<> OnChanged;

 private:
  void ApplySoundVolume();
};
