/*
 * Turns the argument list into Options or a single error message, and supplies the defaults that
 * depend on the machine: save path, data directory and device language. Parsing goes in stages: a
 * loop over the arguments that stops at the first error, then the checks between options, then the
 * data directory. The stages after the loop run only while the error is still empty, so the first
 * problem found is the one reported. The help text calls the same default functions as the parser,
 * so the two agree.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdlib>

#include "app/AppLifecycle.h"
#include "app/DataDirectory.h"
#include "engine/platform/WallClock.h"
#include "game/profile/PrefsEx.h"

namespace app {

namespace {

// The whole text has to be the number: "12x" stops at the x and fails, as do an empty text, a
// leading space or plus sign, and a value too big for T. A minus sign fails when T is unsigned.
// After a failure out may already hold the leading digits (12 here), so use it only when this
// returns true.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// Gives a phrase instead of an error, so the help can still be printed on a machine without the
// data.
std::string DefaultDataText() {
  const auto search = DataDirectory::Find(DataDirectory::ExecutableDirectory());
  return search.found ? search.found->string() : "none found";
}

}  // namespace

// The raw string is closed and reopened around the two defaults, which are looked up at each call
// and so show this machine's own paths.
std::string UsageText() {
  return R"(Usage: fishing [OPTIONS]

A casual 3D fishing game.

Options:
  --help             show this text and exit
  --version          show the game's version and exit
  --headless         run without a window, at a fixed step of 1/60 s per frame
  --frames N         stop after N frames
  --seed N           seed the random source (a run with the same seed repeats itself)
  --save FILE        the save file (default: )" +
         DefaultSavePath().string() + R"()
  --data DIR         the game data directory (default: )" +
         DefaultDataText() + R"()
  --lang NAME        play in this language: English, Russian or ChineseSimplified
  --dev              development build: starting money, all locations open, debug panels
  --state            print the observable state as one JSON line after the last frame
  --script FILE      run the commands of FILE ("-" reads standard input); needs --headless
  --autoplay         let the built-in bot play the match
  --scene NAME       start in scene NAME instead of the first ("frontend-test" shows a test card)
  --audio-out FILE   write the sound to a .wav file instead of the sound device
  --now "YYYY-MM-DD HH:MM:SS"
                     start the game's calendar at this local time (it then runs on)
  --record FILE      write a replay: the seed, the starting profile and every input by frame
  --replay FILE      play a replay back (headless or in the window) on a copy of its profile;
                     no save file is touched

Window:
  --window WxH       window size in screen points (default 1280x720)
  --fullscreen       start full screen (F11 toggles)
  --font FILE        the font for every text (default: WenQuanYi Micro Hei via fontconfig)
  --screenshot FILE  write the last frame drawn as a PNG (after --frames N, default 30)
  --bench-frames N   draw N frames as fast as possible, then print frame-time percentiles
  --click X,Y@K      click at window point X,Y (from the top left) on frame K; repeatable
  --app-event NAME@K send a phone's life-cycle event on frame K: background, foreground,
                     terminating, low-memory or context-lost; repeatable
)";
}

// A plain option given twice keeps its last value, while --click and --app-event add to a list. On
// an error the options read so far stay in the result, so look at the error first.
ParseResult ParseCommandLine(const std::vector<std::string>& args) {
  ParseResult result;
  Options& o = result.options;
  o.save = DefaultSavePath();
  // The size has defaults, so "--window 1280x720" would look the same as no option at all; the
  // headless check below needs to tell them apart.
  bool windowGiven = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as it stands, even one that starts with a dash: "-" is a valid
    // script, and "-5" is left to the option's own range check. It moves i forward, so the loop
    // does not read the value as an option; a still refers to the option's name, which the
    // messages rely on.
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
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--dev") o.dev = true;
    else if (a == "--state") o.state = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--frames") {
      if (!value(v)) break;
      long long n = 0;
      // Zero is allowed: a headless run then steps no frame but still prints the state and saves.
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--frames needs a whole number of frames, not '" + v + "'";
        break;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!value(v)) break;
      // The 32-bit unsigned type enforces the range: 4294967296 and -1 both fail to parse.
      if (!ParseNumber(v, o.seed)) {
        result.error = "--seed needs a whole number from 0 to 4294967295, not '" + v + "'";
        break;
      }
      // Lets "--seed 0" be told from no seed at all, for which a run uses 1.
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
      // An empty path in o.data means "not given" further down, so an empty value let through here
      // would start the search instead of being reported.
      if (v.empty()) {
        result.error = "--data needs a directory";
        break;
      }
      o.data = v;
    } else if (a == "--lang") {
      if (!value(v)) break;
      if (v != "English" && v != "Russian" && v != "ChineseSimplified") {
        result.error = "--lang must be English, Russian or ChineseSimplified, not '" + v + "'";
        break;
      }
      o.language = v;
    } else if (a == "--now") {
      if (!value(v)) break;
      const auto when = Tarn::Utils::PrefsEx::ParseDateTime(v);
      // The range check reads the parsed time, so it has to come second.
      if (!when || !engine::WallClock::InCalendar(when->time_since_epoch().count())) {
        result.error =
            "--now needs a local time as \"YYYY-MM-DD HH:MM:SS\" from 1970 to 2199, not '" + v +
            "'";
        break;
      }
      o.now = *when;
    } else if (a == "--script") {
      if (!value(v)) break;
      o.script = v;
    } else if (a == "--scene") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = "--scene needs a scene name";
        break;
      }
      o.scene = v;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--window") {
      if (!value(v)) break;
      // "1280x720" splits at index 4 into 1280 and 720. Only the first x splits, so "1280x720x2"
      // leaves "720x2", which is not a number and fails. The options are written only after both
      // halves pass.
      const std::size_t x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
          !ParseNumber(v.substr(x + 1), h) || w < 160 || h < 120 || w > 16384 || h > 16384) {
        result.error = "--window needs a size like 1280x720 (at least 160x120), not '" + v + "'";
        break;
      }
      o.windowWidth = w;
      o.windowHeight = h;
      windowGiven = true;
    } else if (a == "--font" || a == "--audio-out" || a == "--screenshot" || a == "--record" ||
               a == "--replay") {
      if (!value(v)) break;
      if (v.empty()) {
        result.error = a + " needs a file name";
        break;
      }
      if (a == "--font") o.font = v;
      else if (a == "--audio-out") o.audioOut = v;
      else if (a == "--record") o.record = v;
      else if (a == "--replay") o.replay = v;
      else o.screenshot = v;
    } else if (a == "--bench-frames") {
      if (!value(v)) break;
      long long n = 0;
      // Starts at 1, unlike --frames, because percentiles need at least one frame time.
      if (!ParseNumber(v, n) || n < 1) {
        result.error = "--bench-frames needs a whole number of frames above 0, not '" + v + "'";
        break;
      }
      o.benchFrames = n;
    } else if (a == "--app-event") {
      if (!value(v)) break;
      const std::size_t at = v.find('@');
      Options::InjectedAppEvent event;
      if (at != std::string::npos) event.name = v.substr(0, at);
      // The name is stored as text but checked here, so a misspelt one stops the run before it
      // starts. "background@30" splits at index 10 into the name and frame 30.
      if (at == std::string::npos || !AppLifecycle::Parse(event.name) ||
          !ParseNumber(v.substr(at + 1), event.frame) || event.frame < 0) {
        result.error =
            "--app-event needs NAME@FRAME, NAME one of background, foreground, "
            "terminating, low-memory, context-lost; not '" +
            v + "'";
        break;
      }
      o.appEvents.push_back(event);
    } else if (a == "--click") {
      if (!value(v)) break;
      Options::InjectedClick click;
      const std::size_t comma = v.find(',');
      const std::size_t at = v.find('@');
      // For "640,360@10" the comma is at 3 and the @ at 7, so y is the 7 - 3 - 1 = 3 characters
      // from index 4. The order test must come before that subtraction, which would wrap round if
      // the @ stood before the comma.
      if (comma == std::string::npos || at == std::string::npos || at < comma ||
          !ParseNumber(v.substr(0, comma), click.x) ||
          !ParseNumber(v.substr(comma + 1, at - comma - 1), click.y) ||
          !ParseNumber(v.substr(at + 1), click.frame) || click.x < 0 || click.y < 0 ||
          click.frame < 0) {
        result.error = "--click needs X,Y@FRAME in whole numbers, like 640,360@10, not '" + v + "'";
        break;
      }
      o.clicks.push_back(click);
    } else {
      result.error = "unknown option '" + a + "'";
      break;
    }
  }
  // Checks between options wait until the loop is done, so the order on the command line does not
  // matter.
  if (result.error.empty() && o.script && !o.headless) result.error = "--script needs --headless";
  if (result.error.empty() && o.replay) {
    // A replay is the whole run: the recording already holds the seed, the options that
    // shape the simulation, the input and the script's commands.
    const char* clash = o.record            ? "--record"
                        : o.script          ? "--script"
                        : o.autoplay        ? "--autoplay"
                        : o.seedGiven       ? "--seed"
                        : o.dev             ? "--dev"
                        : o.scene           ? "--scene"
                        : !o.clicks.empty() ? "--click"
                        : o.now             ? "--now"
                                            : nullptr;
    if (clash) result.error = std::string("--replay plays a recorded run; drop ") + clash;
  }
  if (result.error.empty() && o.headless) {
    // Names just the first clash in this order; the next one shows up when the command is run
    // again.
    const char* windowOnly = o.screenshot           ? "--screenshot"
                             : o.benchFrames        ? "--bench-frames"
                             : !o.clicks.empty()    ? "--click"
                             : !o.appEvents.empty() ? "--app-event"
                             : o.fullscreen         ? "--fullscreen"
                             : windowGiven          ? "--window"
                             : o.font               ? "--font"
                                                    : nullptr;
    if (windowOnly) result.error = std::string(windowOnly) + " needs the window; drop --headless";
  }
  // Asking for the help or the version needs no data.
  if (!result.error.empty() || o.help || o.version) return result;
  // A directory given by hand is used or refused, never replaced by the search. Only its existence
  // is checked here, not what it holds.
  if (!o.data.empty()) {
    if (!std::filesystem::is_directory(o.data))
      result.error = "data directory '" + o.data.string() + "' does not exist";
    return result;
  }
  // The failed search itself goes into the message, so the error is built from the same lookup.
  const auto search = DataDirectory::Find(DataDirectory::ExecutableDirectory());
  if (search.found) o.data = *search.found;
  else result.error = DataDirectory::NotFoundMessage(search);
  return result;
}

// A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the save is
// /data/fishing/save.db; with neither variable it lands in the current directory.
std::filesystem::path DefaultSavePath() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "fishing" / "save.db";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::filesystem::path(home) / ".local" / "share" / "fishing" / "save.db";
  return "fishing-save.db";
}

// Keeps what stands before the first "_", "." or "@": "ru_RU.UTF-8" becomes "ru" and "C.UTF-8"
// becomes "C", which counts as English. The region is ignored, so "zh_TW" also gives
// ChineseSimplified. A code found in neither list, like "sv", gives "Unknown".
std::string LanguageFromLocale(const std::string& locale) {
  const std::string lang = locale.substr(0, locale.find_first_of("_.@"));
  if (lang == "ru") return "Russian";
  if (lang == "zh") return "ChineseSimplified";
  if (lang == "en" || lang == "C" || lang == "POSIX" || lang.empty()) return "English";
  // Spelled as the device reports it; the game falls back to English when it has no file.
  static const std::pair<const char*, const char*> kNames[] = {
      {"de", "German"},     {"fr", "French"},   {"es", "Spanish"}, {"it", "Italian"},
      {"pt", "Portuguese"}, {"ja", "Japanese"}, {"ko", "Korean"},  {"uk", "Ukrainian"},
      {"pl", "Polish"},     {"tr", "Turkish"},  {"nl", "Dutch"}};
  for (const auto& [code, name] : kNames)
    if (lang == code) return name;
  return "Unknown";
}

// The first variable that is not empty decides, even when its language comes out as "Unknown"; the
// later ones are then not tried.
std::string DeviceLanguage() {
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
  return "English";
}

}  // namespace app
