#pragma once
// The game's command line. Parsing never exits: it reports a usage error for main() to print.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool help = false;
  bool headless = false;
  std::optional<long long> frames;  // stop after this many frames
  std::uint32_t seed = 0;
  bool seedGiven = false;
  std::filesystem::path save;       // the preference store file
  std::filesystem::path data;       // the data directory
  bool dev = false;                 // development build: debug money, open locations, panels
  bool state = false;               // print the state line after the last frame
  std::optional<std::string> language;
  std::optional<std::string> script;  // a file, or "-" for standard input
  bool autoplay = false;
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
