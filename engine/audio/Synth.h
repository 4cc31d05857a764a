#pragma once
// The game's sounds, synthesised from named recipes instead of recorded: nothing to license
// and nothing to ship. Every recipe is deterministic (its noise has a fixed seed), so a clip
// is the same on every run and every machine.
//
// One-shots start and end at exact silence; loops ("reelClick", "wheelRattle", "music") are
// rendered round a circle so that their end flows into their start.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
 public:
  // The recipe names, in a stable order.
  static const std::vector<std::string>& Recipes();
  static bool IsLoop(std::string_view recipe);

  // A freshly made clip named after the recipe; null for an unknown name. Its samples are
  // rendered when first asked for.
  static AudioClipPtr Make(std::string_view recipe);
  // The same, made once per process and shared: clips never change, and the music takes a
  // noticeable moment to render.
  static AudioClipPtr Shared(std::string_view recipe);
};

}  // namespace engine
