#pragma once
// One run of the game: makes the engine context from the options, registers the scenes and
// drives frames until the run ends.

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "app/AppLifecycle.h"
#include "app/CommandLine.h"

namespace engine {
class Engine;
class ReplayRecorder;
class ThreadedDownloader;
struct ReplayFile;
}  // namespace engine
namespace bot {
class AutoAngler;
}

namespace app {

class CurlGlobal;

class Application {
 public:
  explicit Application(const Options& options);
  ~Application();

  engine::Engine& engine() { return *engine_; }
  // Why the run cannot start (the save is out of reach); empty when it can.
  const std::string& startupError() const { return startupError_; }

  // With --autoplay the bot plays: whoever steps the engine calls this before every frame
  // (the headless loop and the script driver here, the window's loop in the front end).
  void BeforeFrame();
  bot::AutoAngler* autoAngler() { return bot_.get(); }

  // Runs without a window at 1/60 s per frame; returns the process exit code.
  int RunHeadless(std::ostream& out);
  // Runs in a window until it closes (or --frames / --bench-frames run out); the exit code.
  int RunWindowed(std::ostream& out, std::ostream& err);

  static constexpr double kFrameStep = 1.0 / 60.0;

  // Called by the window's run once a life-cycle event was handled (tests stop there).
  std::function<void(AppLifecycle::Event)> afterLifecycleEvent;

 private:
  // The quit and its save; 1 with a message when what the run changed could not be written.
  int Quit(std::ostream& err);

  Options options_;
#ifndef __EMSCRIPTEN__
  // Made before anything else and dropped after the engine (and its download worker) is gone.
  std::unique_ptr<CurlGlobal> curl_;
#endif
  std::unique_ptr<engine::Engine> engine_;
  engine::ThreadedDownloader* downloads_ = nullptr;   // the engine's
  std::unique_ptr<bot::AutoAngler> bot_;              // only with --autoplay
  std::unique_ptr<std::ofstream> recordFile_;         // only with --record
  std::unique_ptr<engine::ReplayRecorder> recorder_;  // only with --record
  std::unique_ptr<engine::ReplayFile> replay_;        // only with --replay
  std::string startupError_;
  std::uint32_t seed_ = 1;
};

}  // namespace app
