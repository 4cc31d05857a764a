#pragma once
// One run of the game: makes the engine context from the options, registers the scenes and
// drives frames until the run ends.

#include <memory>
#include <ostream>

#include "app/CommandLine.h"

namespace engine {
class Engine;
}

namespace app {

class Application {
 public:
  explicit Application(const Options& options);
  ~Application();

  engine::Engine& engine() { return *engine_; }

  // Runs without a window at 1/60 s per frame; returns the process exit code.
  int RunHeadless(std::ostream& out);

  static constexpr double kFrameStep = 1.0 / 60.0;

 private:
  Options options_;
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace app
