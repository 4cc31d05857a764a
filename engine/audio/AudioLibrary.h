#pragma once
// The clips a run can play, by name. Clips the game adds come first; any other name is
// looked up among the synthesiser's recipes, each made once for the whole process.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

class Log;

class AudioLibrary {
 public:
  explicit AudioLibrary(Log& log) : log_(log) {}

  // Null for a name nobody knows, with one warning per name.
  AudioClipPtr Clip(std::string_view name);
  // Replaces any clip of the same name.
  void Add(AudioClipPtr clip);

 private:
  Log& log_;
  std::map<std::string, AudioClipPtr, std::less<>> clips_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
