#pragma once
// Drives a headless run from a script, one command a line ('#' starts a comment):
//   wait SECONDS | frames N | click PATH | down PATH | up PATH | press X Y | release X Y
//   swipe left|right|up|down | key NAME down|up | axis NAME VALUE
//   pref KEY int|float|string VALUE | load SCENE | state | clock +N|-N (d, h, m, s)
// Frames advance at a fixed 1/60 s. A bad line, or a target that is missing, inactive or not
// interactable, stops the run with a message naming the line (exit code 2).

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

class ScriptDriver {
 public:
  ScriptDriver(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

  // Runs every line; returns the process exit code (0, or 2 after a bad line).
  int Run(std::istream& script, std::ostream& err);

  // Called before every frame the driver steps (the bot plays through it).
  std::function<void()> beforeFrame;

  // Sees each command that acts on the game outside the input model (a click by path, a
  // preference, a scene load), before it acts: a replay recorder keeps them.
  std::function<void(const std::string&)> onDirectCommand;
  // Acts as such a command does, without stepping any frame (a replay steps on its own).
  std::string ExecuteDirect(const std::string& line);

  // The full observable state: the basic state, active UI texts, recent log lines and what
  // the components that matter to play say of themselves.
  nlohmann::json State() const;

  static constexpr double kFrameStep = 1.0 / 60.0;
  // A day of game time: past it a number is a typo (1e308 seconds would overflow the count of
  // frames and run none), and a run should end rather than hang a test machine.
  static constexpr double kMaxWaitSeconds = 24 * 60 * 60;
  static constexpr long long kMaxFrames = 24 * 60 * 60 * 60;

 private:
  void StepFrames(long long frames);
  // Executes one command; an empty result means success, otherwise the reason it failed.
  std::string Execute(const std::string& line);

  Engine& engine_;
  std::ostream& out_;
  bool steppingHeld_ = false;
};

}  // namespace engine
