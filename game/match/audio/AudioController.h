#pragma once
// The match's sound effects. The scene's sources are mirrored into static slots on Awake so
// that any code can play a sound without holding a reference.

#include <functional>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class AudioSource;
}  // namespace engine

class AudioController : public engine::Component {
 public:
  // Mirrors the sources; a source the scene left without a clip gets the game's sound for
  // its slot (splash, fishOut, swipe, joy, sad, reelClick looping, biteAlarm, greatFish).
  void Awake() override;
  void Start() override;  // connects PlaySuperAudio to the great-fish event
  void OnDestroy() override;

  // A play restarts a source that is already playing.
  static void PlayBobberAudio();
  static void PlayFishAudio();
  static void PlaySwipeAudio();
  static void PlayJoyAudio();
  static void PlaySadAudio();
  static void PlayCatchingAudio();
  static void PlaySuperAudio();
  // Changes the pitch; starts the source only if it is not playing.
  static void PlayReelAudio(float pitch);
  static void StopReelAudio();
  static void StopCatchingAudio();
  // Disables all eight sources until the scene is loaded again.
  static void StopAllAudios();

  // The match's OnRareFishCatched while it lives; the scene builder points it there.
  std::function<engine::Event<>*()> greatFishCaught;

  // Scene sources.
  engine::Ref<engine::AudioSource> BobberAudio;
  engine::Ref<engine::AudioSource> FishAudio;
  engine::Ref<engine::AudioSource> SwipeAudio;
  engine::Ref<engine::AudioSource> JoyAudio;
  engine::Ref<engine::AudioSource> SadAudio;
  engine::Ref<engine::AudioSource> ReelAudio;
  engine::Ref<engine::AudioSource> CatchicngAudio;
  engine::Ref<engine::AudioSource> SuperAudio;

  // Static mirrors; a source destroyed with its scene reads as absent.
  inline static engine::Ref<engine::AudioSource> bobberAudio;
  inline static engine::Ref<engine::AudioSource> fishAudio;
  inline static engine::Ref<engine::AudioSource> swipeAudio;
  inline static engine::Ref<engine::AudioSource> joyAudio;
  inline static engine::Ref<engine::AudioSource> sadAudio;
  inline static engine::Ref<engine::AudioSource> reelAudio;
  inline static engine::Ref<engine::AudioSource> catchingAudio;
  inline static engine::Ref<engine::AudioSource> superAudio;

 private:
  engine::ScopedConnection rareFish_;
};
