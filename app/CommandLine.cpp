#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

namespace app {

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

}  // namespace

std::string UsageText() {
  return R"(Usage: fishing [OPTIONS]

A casual 3D fishing game.

Options:
  --help             show this text and exit
  --headless         run without a window, at a fixed step of 1/60 s per frame
  --frames N         stop after N frames
  --seed N           seed the random source (a run with the same seed repeats itself)
  --save FILE        the save file (default: )" +
         DefaultSavePath().string() + R"()
  --data DIR         the game data directory (default: the data/ folder of the build)
  --lang NAME        play in this language: English, Russian or ChineseSimplified
  --dev              development build: starting money, all locations open, debug panels
  --state            print the observable state as one JSON line after the last frame
  --script FILE      run the commands of FILE ("-" reads standard input); needs --headless
  --autoplay         let the built-in bot play the match
)";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  o.save = DefaultSavePath();
#ifdef FISHING_DEFAULT_DATA_DIR
  o.data = FISHING_DEFAULT_DATA_DIR;
#else
  o.data = "data";
#endif
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        result.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--dev") o.dev = true;
    else if (a == "--state") o.state = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--frames") {
      if (!value(v)) break;
      long long n = 0;
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--frames needs a whole number of frames, not '" + v + "'";
        break;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) break;
      if (!ParseNumber(v, o.seed)) {
        result.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        break;
      }
      o.seedGiven = true;
    } else if (a == "--save") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--save needs a file name";
        break;
      }
      o.save = v;
    } else if (a == "--data") {
      if (!value(v)) break;
      o.data = v;
    } else if (a == "--lang") {
      if (!value(v)) break;
      if (v != "English" && v != "Russian" && v != "ChineseSimplified") {
        result.error = "--lang must be English, Russian or ChineseSimplified, not '" + v + "'";
        break;
      }
      o.language = v;
    } else if (a == "--script") {
      if (!value(v)) break;
      o.script = v;
    } else {
      result.error = "unknown option '" + a + "'";
      break;
    }
  }
  if (result.error.empty() && o.script && !o.headless)
    result.error = "--script needs --headless";
  if (result.error.empty() && !std::filesystem::is_directory(o.data))
    result.error = "data directory '" + o.data.string() + "' does not exist";
  return result;
}

std::filesystem::path DefaultSavePath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "fishing" / "save.db";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "fishing" / "save.db";
  return "fishing-save.db";
}

std::string LanguageFromLocale(const std::string& locale) {
  const std::string lang = locale.substr(0, locale.find_first_of("_.@"));
  if (lang == "ru") return "Russian";
  if (lang == "zh") return "ChineseSimplified";
  if (lang == "en" || lang == "C" || lang == "POSIX" || lang.empty()) return "English";
  // Spelled as the device reports it; the game falls back to English when it has no file.
  static const std::pair<const char*, const char*> kNames[] = {
      {"de", "German"}, {"fr", "French"}, {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"}, {"uk", "Ukrainian"},
      {"pl", "Polish"}, {"tr", "Turkish"}, {"nl", "Dutch"}};
  for (const auto& [code, name] : kNames)
    if (lang == code) return name;
  return "Unknown";
}

std::string DeviceLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
  return "English";
}

}  // namespace app
