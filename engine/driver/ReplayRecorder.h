#pragma once
// Writes a replay while a run plays: the start (seed, options, the profile as loaded), then
// every device event the input model is given, every script command that acts outside it,
// every change of the drawing surface and the length of every frame.

#include <ostream>
#include <string>

#include "engine/core/Screen.h"
#include "engine/driver/ReplayFile.h"

namespace engine {

class Engine;

class ReplayRecorder {
 public:
  // Writes the start at once and listens to the engine's input from then on.
  ReplayRecorder(Engine& engine, std::ostream& out, const ReplayFile& start);
  ~ReplayRecorder();
  ReplayRecorder(const ReplayRecorder&) = delete;
  ReplayRecorder& operator=(const ReplayRecorder&) = delete;

  // A command that acts outside the input model (a click by path, a preference).
  void Command(const std::string& line);

  // The start of a run as it is now: the engine's seed is the caller's to give.
  static ReplayFile StartOf(Engine& engine, std::uint32_t seed, const std::string& scene);

 private:
  void FrameBegins();

  Engine& engine_;
  std::ostream& out_;
  Screen screen_;
};

}  // namespace engine
