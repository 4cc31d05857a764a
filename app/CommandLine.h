#pragma once
// The game's command line. Parsing never exits: it reports a usage error for main() to print.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool version = false;
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::filesystem::path save;  // the preference store file
  std::filesystem::path data;  // the data directory: --data, else where it was found
  bool dev = false;            // development build: debug money, open locations, panels
  bool state = false;          // print the state line after the last frame
  std::optional<std::string> language;
  std::optional<std::string> script;  // a file, or "-" for standard input
  bool autoplay = false;
  // The local time the game's calendar starts at, instead of the machine's clock.
  std::optional<std::chrono::local_seconds> now;
  std::optional<std::filesystem::path> record;  // write a replay of this run
  std::optional<std::filesystem::path> replay;  // play a recorded run instead of live input

  // The window's run.
  std::optional<std::filesystem::path> screenshot;  // PNG of the last frame drawn
  std::optional<long long> benchFrames;  // draw this many frames, print frame-time percentiles
  std::optional<std::filesystem::path> audioOut;  // mix into this .wav instead of a device
  std::optional<std::filesystem::path> font;      // the font file for every text
  int windowWidth = 1280;                         // window size in screen points
  int windowHeight = 720;
  bool fullscreen = false;
  std::optional<std::string> scene;  // start in this scene instead of the first
  // Clicks fed through the window's own event queue: at window point (x, y), from the top
  // left, pressed on frame `frame` and released two frames later.
  struct InjectedClick {
    int x = 0, y = 0;
    long long frame = 0;
  };
  std::vector<InjectedClick> clicks;
  // Life-cycle events a phone would send ("background", "foreground", "terminating",
  // "low-memory", "context-lost"), pushed through SDL's queue on frame `frame`.
  struct InjectedAppEvent {
    std::string name;
    long long frame = 0;
  };
  std::vector<InjectedAppEvent> appEvents;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is good
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText();

// Where a save lives when --save is not given: $XDG_DATA_HOME/fishing/save.db, or under
// ~/.local/share when that is unset.
std::filesystem::path DefaultSavePath();

// Maps a POSIX locale ("ru_RU.UTF-8", "zh_CN") to a language name of the game ("Russian").
std::string LanguageFromLocale(const std::string& locale);
// The device language from LC_ALL, LC_MESSAGES and LANG, in that order.
std::string DeviceLanguage();

}  // namespace app
