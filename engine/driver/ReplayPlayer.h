#pragma once
// Plays a replay back: before each recorded frame it pushes that frame's device events and
// runs its script commands, then says how long the frame was. The devices themselves are
// not listened to while it plays, so a stray key in the window cannot change the outcome.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "engine/driver/ReplayFile.h"

namespace engine {

class Engine;

class ReplayPlayer {
 public:
  // runCommand acts as the script driver does for one command, without stepping; it returns
  // an empty string or the reason the command failed.
  ReplayPlayer(Engine& engine, ReplayFile file,
               std::function<std::string(const std::string&)> runCommand);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // The profile the recorded run started from, written into the engine's store.
  static void RestoreStart(Engine& engine, const ReplayFile& file);

  // Feeds everything up to the next recorded frame and returns its length; nullopt when the
  // replay is over or a command failed (error() then says why).
  std::optional<double> NextFrame();

  // Plays the whole replay headless; false with error() set when a command failed.
  bool PlayToEnd();

  const std::string& error() const { return error_; }
  std::size_t framesLeft() const;

 private:
  // A recorded click, press or release by path; empty, or why it could not be repeated.
  std::string ActOn(const ReplayFile::Entry& e);

  Engine& engine_;
  ReplayFile file_;
  std::function<std::string(const std::string&)> runCommand_;
  std::size_t next_ = 0;
  std::string error_;
};

}  // namespace engine
