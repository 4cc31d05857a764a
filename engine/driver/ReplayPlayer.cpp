/*
 * Replays a list of recorded entries into an engine, one frame at a time. PlayToEnd alternates
 * NextFrame, which applies entries until it meets a Step, with Engine::Step for the length that
 * entry holds. The cursor next_ and the text in error_ carry the state between calls. Live input
 * stays blocked for the player's lifetime, and the engine must outlive the player.
 */
#include "engine/driver/ReplayPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

ReplayPlayer::ReplayPlayer(Engine& engine, ReplayFile file,
                           std::function<std::string(const std::string&)> runCommand)
    : engine_(engine), file_(std::move(file)), runCommand_(std::move(runCommand)) {
  engine_.System<Input>().SetLiveInputBlocked(true);
}

ReplayPlayer::~ReplayPlayer() {
  if (Input* input = engine_.FindSystem<Input>()) input->SetLiveInputBlocked(false);
}

void ReplayPlayer::RestoreStart(Engine& engine, const ReplayFile& file) {
  PreferenceStore& prefs = engine.prefs();
  // Keys that the file does not name must go too, or leftovers of an earlier profile would change
  // the run.
  prefs.DeleteAll();
  for (const auto& [key, value] : file.prefs) {
    if (const int* i = std::get_if<int>(&value)) prefs.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value)) prefs.SetFloat(key, *f);
    else prefs.SetString(key, std::get<std::string>(value));
  }
}

std::optional<double> ReplayPlayer::NextFrame() {
  using Kind = ReplayFile::Entry::Kind;
  while (next_ < file_.entries.size()) {
    const ReplayFile::Entry& e = file_.entries[next_++];
    switch (e.kind) {
      case Kind::Input: engine_.System<Input>().PushRecorded(e.input); break;
      case Kind::Command:
        if (runCommand_) {
          error_ = runCommand_(e.command);
          if (!error_.empty()) {
            error_ = "replayed command '" + e.command + "': " + error_;
            // Moving the cursor to the end makes the failure final: a later call finds nothing to
            // play, and error_ keeps its text.
            next_ = file_.entries.size();
            return std::nullopt;
          }
        }
        break;
      case Kind::Object:
        error_ = ActOn(e);
        if (!error_.empty()) {
          next_ = file_.entries.size();
          return std::nullopt;
        }
        break;
      case Kind::Screen: {
        // The surface is the recorded one whatever the window is now: layout and hit tests
        // must see what the recorded run saw.
        const bool presented = engine_.screen().presented;
        // This replaces the whole Screen, so the current presented flag is saved before it and put
        // back after it.
        engine_.screen() = e.screen;
        engine_.screen().presented = presented;
        break;
      }
      case Kind::Step: return e.seconds;
    }
  }
  return std::nullopt;
}

std::string ReplayPlayer::ActOn(const ReplayFile::Entry& e) {
  GameObject* target = nullptr;
  int seen = 0;
  for (const auto& o : engine_.objects()) {
    if (!o->IsAlive() || o->Path() != e.path) continue;
    // The recorder counts live objects of one path in the same order, so ordinal 1 passes over the
    // first match and takes the second.
    if (seen++ == e.ordinal) {
      target = o.get();
      break;
    }
  }
  const std::string what = e.command + " '" + e.path + "'";
  if (!target) return what + ": the object is not there; the replay no longer matches the game";
  auto& events = engine_.System<ui::EventSystem>();
  const ui::Result r = e.command == "click"  ? events.ClickObject(*target)
                       : e.command == "down" ? events.PressObject(*target)
                                             : events.ReleaseObject(*target);
  return r ? std::string() : what + ": " + r.reason;
}

bool ReplayPlayer::PlayToEnd() {
  // The loop tests for a value, not for a non-zero one, so a frame of 0 seconds is still stepped.
  // A quit request ends it early and counts as success.
  while (const std::optional<double> seconds = NextFrame()) {
    engine_.Step(*seconds);
    if (engine_.quitRequested()) break;
  }
  return error_.empty();
}

std::size_t ReplayPlayer::framesLeft() const {
  return static_cast<std::size_t>(std::count_if(
      file_.entries.begin() + static_cast<std::ptrdiff_t>(next_), file_.entries.end(),
      [](const ReplayFile::Entry& e) { return e.kind == ReplayFile::Entry::Kind::Step; }));
}

}  // namespace engine
