#pragma once
// A recorded run: what it started from and, frame by frame, everything that came from
// outside the simulation. Played back in a fresh process it reaches the same state, because
// the simulation itself is deterministic for a seed.
//
// The file is text, one entry a line, so a replay can be read and diffed:
//   fishing-replay 1
//   seed 7 | dev 0|1 | language NAME | scene NAME | pref KEY int|float|string VALUE (the start)
//   clock SECONDS                     the calendar at the start, in seconds since 1970 (UTC)
//   input KIND ID X Y VALUE [NAME]    a device event as pushed into the input model
//   command LINE                      a script command acting outside the input model
//   object click|down|up N PATH       a click by path, on the Nth live object of that path
//   screen W H DPI                    the drawing surface changed
//   step SECONDS                      one frame of that much real time
// Floats are written with enough digits to read back exactly.

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

struct ReplayFile {
  struct Entry {
    enum class Kind { Input, Command, Object, Screen, Step };
    Kind kind = Kind::Step;
    Input::Queued input;
    std::string command;  // a Command's line, or an Object's action
    std::string path;     // an Object's path
    int ordinal = 0;      // which of the live objects with that path, in creation order
    engine::Screen screen;
    double seconds = 0;

    static Entry Of(Kind kind) {
      Entry e;
      e.kind = kind;
      return e;
    }
  };

  std::uint32_t seed = 1;
  bool dev = false;
  std::string language;  // the device's; the profile may hold its own choice
  std::string scene;
  std::optional<std::int64_t> clockStart;  // the wall clock at the start, seconds since 1970 UTC
  std::vector<std::pair<std::string, PrefValue>> prefs;  // the profile the run started from
  std::vector<Entry> entries;

  // The start, written before the run begins.
  void WriteHeader(std::ostream& out) const;
  static void WriteEntry(std::ostream& out, const Entry& entry);

  // Reads a whole file; nullopt with a reason naming the line when it is not a replay.
  static std::optional<ReplayFile> Read(std::istream& in, std::string& error);
};

}  // namespace engine
