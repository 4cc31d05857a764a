#include "engine/audio/AudioLibrary.h"

#include "engine/audio/Synth.h"
#include "engine/core/Log.h"

namespace engine {

AudioClipPtr AudioLibrary::Clip(std::string_view name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  if (AudioClipPtr made = Synth::Shared(name)) {
    clips_.emplace(std::string(name), made);
    return made;
  }
  if (warned_.insert(std::string(name)).second)
    log_.Warning("No audio clip named \"" + std::string(name) + "\"");
  return nullptr;
}

void AudioLibrary::Add(AudioClipPtr clip) {
  if (!clip) return;
  clips_.insert_or_assign(clip->name(), std::move(clip));
}

}  // namespace engine
