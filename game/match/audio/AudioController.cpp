#include "game/match/audio/AudioController.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Synth.h"
#include "engine/core/Engine.h"

namespace {

using Slot = engine::Ref<engine::AudioSource>;

void Restart(const Slot& slot) {
  if (auto* source = slot.get()) source->Play();
}

void Stop(const Slot& slot) {
  if (auto* source = slot.get()) source->Stop();
}

}  // namespace

void AudioController::Awake() {
  struct Pairing {
    Slot& editor;
    Slot& mirror;
    const char* recipe;
  };
  const std::array<Pairing, 8> pairs{{
      {BobberAudio, bobberAudio, "splash"},
      {FishAudio, fishAudio, "fishOut"},
      {SwipeAudio, swipeAudio, "swipe"},
      {JoyAudio, joyAudio, "joy"},
      {SadAudio, sadAudio, "sad"},
      {ReelAudio, reelAudio, "reelClick"},
      {CatchicngAudio, catchingAudio, "biteAlarm"},
      {SuperAudio, superAudio, "greatFish"},
  }};
  auto& audio = engine().System<engine::AudioSystem>();
  for (const Pairing& p : pairs) {
    p.mirror = p.editor;
    engine::AudioSource* source = p.editor.get();
    if (!source || source->clip()) continue;
    source->SetClip(audio.Clip(p.recipe));
    // The reel clicks for as long as the line moves; the rig stops it.
    source->SetLoop(engine::Synth::IsLoop(p.recipe));
  }
}

void AudioController::Start() {
  if (engine::Event<>* greatFish = greatFishCaught ? greatFishCaught() : nullptr)
    rareFish_ = greatFish->ConnectScoped(&AudioController::PlaySuperAudio);
}

void AudioController::OnDestroy() {
  // Only this controller's own sources: a newer scene's controller may own the slots by now.
  const std::array<std::pair<Slot*, const Slot*>, 8> pairs{{
      {&bobberAudio, &BobberAudio},
      {&fishAudio, &FishAudio},
      {&swipeAudio, &SwipeAudio},
      {&joyAudio, &JoyAudio},
      {&sadAudio, &SadAudio},
      {&reelAudio, &ReelAudio},
      {&catchingAudio, &CatchicngAudio},
      {&superAudio, &SuperAudio},
  }};
  for (auto [mirror, editor] : pairs)
    if (*mirror == editor->get()) mirror->reset();
}

void AudioController::PlayBobberAudio() { Restart(bobberAudio); }
void AudioController::PlayFishAudio() { Restart(fishAudio); }
void AudioController::PlaySwipeAudio() { Restart(swipeAudio); }
void AudioController::PlayJoyAudio() { Restart(joyAudio); }
void AudioController::PlaySadAudio() { Restart(sadAudio); }
void AudioController::PlayCatchingAudio() { Restart(catchingAudio); }
void AudioController::PlaySuperAudio() { Restart(superAudio); }

void AudioController::PlayReelAudio(float pitch) {
  auto* reel = reelAudio.get();
  if (!reel) return;
  // Called every frame of a fight: a restart each frame would stutter the clicks.
  reel->SetPitch(pitch);
  if (!reel->isPlaying()) reel->Play();
}

void AudioController::StopReelAudio() { Stop(reelAudio); }
void AudioController::StopCatchingAudio() { Stop(catchingAudio); }

void AudioController::StopAllAudios() {
  for (const Slot* slot : {&bobberAudio, &fishAudio, &swipeAudio, &joyAudio, &sadAudio, &reelAudio,
                           &catchingAudio, &superAudio})
    if (auto* source = slot->get()) source->SetEnabled(false);
}
