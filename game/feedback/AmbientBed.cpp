#include "game/feedback/AmbientBed.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/profile/PlayerData.h"

std::string_view AmbientBed::ClipFor(int locationId) {
  static constexpr std::array<std::string_view, 4> kClips{"ambienceLake", "ambienceWinter",
                                                          "ambienceForest", "ambienceBoat"};
  return locationId >= 0 && locationId < static_cast<int>(kClips.size())
             ? kClips[static_cast<std::size_t>(locationId)]
             : kClips[0];
}

void AmbientBed::Start() {
  const PlayerData* profile = PlayerData::instance.get();
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->SetClip(engine().System<engine::AudioSystem>().library().Clip(
      ClipFor(profile ? profile->selectLocationId : 0)));
  source->SetLoop(true);
  source->SetVolume(volume);
  source->Play();
}
