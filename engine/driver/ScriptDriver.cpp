/*
 * Reads a text script, turns each line into device events or direct calls on the engine, and steps
 * frames so that the game reacts. Run strips comments and blank lines and hands the rest to
 * Execute, which checks the arguments, acts, and returns an empty string or the reason for
 * failure. Commands advance time through StepFrames, which ExecuteDirect switches off with
 * steppingHeld_ so that its caller keeps control of the frames. State gathers what the game shows
 * and logs into one JSON object for the state command.
 */
#include "engine/driver/ScriptDriver.h"

#include <charconv>
#include <limits>
#include <cmath>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FloatText.h"
#include "engine/driver/StateReport.h"
#include "engine/platform/PublisherActivity.h"
#include "engine/input/Input.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

// Any run of whitespace separates words, so indentation, tabs and the '\r' of a CRLF line never
// end up in a word.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// Accepts finite numbers only, so the range checks in Execute never meet a NaN, and leaves out
// untouched on failure. The call inside is qualified because this function's own name hides the
// engine's.
bool ParseDouble(const std::string& text, double& out) {
  const auto value = engine::ParseDouble(text);
  if (!value || !std::isfinite(*value)) return false;
  out = *value;
  return true;
}

// The whole text must be the number: "12x" fails because parsing stops before its end, and a value
// too large for long long fails through ec. A leading '+' is not accepted.
bool ParseInt(const std::string& text, long long& out) {
  const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// The first '#' cuts the line wherever it stands, even inside a path or the text of a string
// preference.
std::string StripComment(const std::string& line) {
  const auto hash = line.find('#');
  return hash == std::string::npos ? line : line.substr(0, hash);
}

// The rest of the line after the first `skip` words, for texts that may hold blanks.
std::string Rest(const std::string& line, int skip) {
  std::size_t pos = 0;
  // Each pass moves over the blanks before a word and then to the blank after it. With skip 3,
  // "pref name string  a b" leaves "a b", inner blanks kept.
  for (int i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return "";
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return "";
  auto end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// What a message shows of the script's own text: bytes a terminal would act on are written as
// \xNN, and a line of megabytes is cut short, so that the message stays readable.
std::string Shown(std::string_view text) {
  // The limit counts bytes of the input; the output can be longer, since an escaped byte takes
  // four characters.
  constexpr std::size_t kMost = 240;
  std::string out;
  for (std::size_t i = 0; i < text.size() && i < kMost; ++i) {
    // The unsigned type keeps bytes from 0x80 up out of the control range, so UTF-8 text passes
    // unchanged, and makes the shift below a valid index: 0x1B gives 1 and B, written \x1B.
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      out += {'\\', 'x', kHex[c >> 4], kHex[c & 0xF]};
    } else {
      out += static_cast<char>(c);
    }
  }
  if (text.size() > kMost) out += "... (" + std::to_string(text.size() - kMost) + " more bytes)";
  return out;
}

}  // namespace

int ScriptDriver::Run(std::istream& script, std::ostream& err) {
  std::string line;
  // The count includes blank and comment lines, so the number in a message matches the script as
  // an editor shows it.
  for (int number = 1; std::getline(script, line); ++number) {
    const std::string command = StripComment(line);
    // Execute reads the first word without checking that there is one, so blank lines must stop
    // here.
    if (Words(command).empty()) continue;
    const std::string failure = Execute(command);
    if (!failure.empty()) {
      err << "script line " << number << ": " << Shown(failure) << "\n  " << Shown(line) << '\n';
      return 2;
    }
    // A game that quits ends the script successfully, and the lines after it are not read.
    if (engine_.quitRequested()) break;
  }
  return 0;
}

void ScriptDriver::StepFrames(long long frames) {
  if (steppingHeld_) return;
  // The quit flag is tested before each frame, so a long wait ends as soon as the game asks to
  // quit.
  for (long long i = 0; i < frames && !engine_.quitRequested(); ++i) {
    if (beforeFrame) beforeFrame();
    engine_.Step(kFrameStep);
  }
}

std::string ScriptDriver::ExecuteDirect(const std::string& line) {
  // While this is set, StepFrames returns at once and onDirectCommand is not called, so a replayed
  // command neither adds frames nor is reported again.
  steppingHeld_ = true;
  const std::string failure = Execute(line);
  steppingHeld_ = false;
  return failure;
}

std::string ScriptDriver::Execute(const std::string& line) {
  const auto w = Words(line);
  const std::string& cmd = w[0];
  // These act on the game directly rather than through device events, so a replay must
  // carry them as they are (clicks by path are seen by the event system, bot's included).
  static const std::set<std::string, std::less<>> kDirect = {"pref", "load", "clock"};
  // The listener runs before the arguments are checked, so it also sees a command that then fails.
  if (onDirectCommand && !steppingHeld_ && kDirect.contains(cmd)) onDirectCommand(line);
  // n counts the command word itself, so "wait SECONDS" needs 2.
  auto need = [&](std::size_t n, const char* usage) -> std::string {
    return w.size() == n ? "" : std::string("usage: ") + usage;
  };
  Input& input = engine_.System<Input>();
  auto& events = engine_.System<ui::EventSystem>();

  if (cmd == "wait") {
    if (auto e = need(2, "wait SECONDS"); !e.empty()) return e;
    double seconds = 0;
    if (!ParseDouble(w[1], seconds) || seconds < 0 || seconds > kMaxWaitSeconds)
      return "wait needs a number of seconds from 0 to " +
             std::to_string(static_cast<int>(kMaxWaitSeconds));
    // Time is rounded to the nearest whole frame: 0.5 s is 30 frames, 0.01 s is 0.6 and becomes 1,
    // and 0.005 s is 0.3 and becomes none.
    StepFrames(static_cast<long long>(std::llround(seconds / kFrameStep)));
    return "";
  }
  if (cmd == "frames") {
    if (auto e = need(2, "frames N"); !e.empty()) return e;
    long long n = 0;
    if (!ParseInt(w[1], n) || n < 0 || n > kMaxFrames)
      return "frames needs a whole number from 0 to " + std::to_string(kMaxFrames);
    StepFrames(n);
    return "";
  }
  if (cmd == "click" || cmd == "down" || cmd == "up") {
    // Object names may hold blanks, so the path is the whole rest of the line rather than the
    // second word.
    const std::string path = Rest(line, 1);
    if (path.empty()) return "usage: " + cmd + " PATH";
    // Inactive objects are found as well, so that the event system gives its own reason instead of
    // the object being reported as missing.
    GameObject* target = engine_.FindIncludingInactive(path);
    if (!target) return "no object at '" + path + "'";
    const ui::Result r = cmd == "click"  ? events.ClickObject(*target)
                         : cmd == "down" ? events.PressObject(*target)
                                         : events.ReleaseObject(*target);
    if (!r) return cmd + " '" + path + "': " + r.reason;
    StepFrames(1);
    return "";
  }
  if (cmd == "press" || cmd == "release") {
    if (auto e = need(3, "press|release X Y"); !e.empty()) return e;
    double x = 0, y = 0;
    if (!ParseDouble(w[1], x) || !ParseDouble(w[2], y))
      return "X and Y must be numbers (screen pixels)";
    // A pointer off the screen hits nothing, so a script that puts one there is mistaken,
    // not playing.
    const Screen& screen = engine_.screen();
    if (x < 0 || y < 0 || x >= screen.width || y >= screen.height)
      return cmd + " needs a point on the screen: X from 0 to " + std::to_string(screen.width - 1) +
             ", Y from 0 to " + std::to_string(screen.height - 1);
    const glm::vec2 p(static_cast<float>(x), static_cast<float>(y));
    // The move goes first, so the pointer is already at the point when the button changes.
    input.PushMouseMove(p);
    if (cmd == "press") input.PushMouseDown(p);
    else input.PushMouseUp(p);
    StepFrames(1);
    return "";
  }
  if (cmd == "swipe") {
    if (auto e = need(2, "swipe left|right|up|down"); !e.empty()) return e;
    const Screen& screen = engine_.screen();
    const glm::vec2 centre(screen.width * 0.5f, screen.height * 0.5f);
    // The drag covers 35% of the shorter side, so it stays on the screen in every direction. On
    // 1080 by 1920 that is 378 pixels from (540, 960), and a swipe right ends at x = 918.
    const float reach = std::min(screen.width, screen.height) * 0.35f;
    glm::vec2 dir;
    if (w[1] == "left") dir = {-1, 0};
    else if (w[1] == "right") dir = {1, 0};
    else if (w[1] == "up") dir = {0, 1};
    else if (w[1] == "down") dir = {0, -1};
    else return "swipe needs left, right, up or down";
    // A quick drag: down on one frame, moved and released a few frames later.
    input.PushMouseMove(centre);
    input.PushMouseDown(centre);
    StepFrames(1);
    // Each third of the way gets its own frame, so the game sees a moving pointer and not one
    // jump: 126, 252 and 378 pixels in the example above. With the press and the release, the
    // swipe takes five frames.
    for (int i = 1; i <= 3; ++i) {
      input.PushMouseMove(centre + dir * reach * (static_cast<float>(i) / 3.f));
      StepFrames(1);
    }
    input.PushMouseUp(centre + dir * reach);
    StepFrames(1);
    return "";
  }
  if (cmd == "key") {
    if (auto e = need(3, "key NAME down|up"); !e.empty()) return e;
    if (w[2] != "down" && w[2] != "up") return "key needs down or up";
    // A key stays held over later commands until the script sends its "up".
    const bool ok = w[2] == "down" ? input.PushKeyDown(w[1]) : input.PushKeyUp(w[1]);
    if (!ok) return "unknown key '" + w[1] + "'";
    StepFrames(1);
    return "";
  }
  if (cmd == "axis") {
    if (auto e = need(3, "axis NAME VALUE"); !e.empty()) return e;
    double v = 0;
    // Only these two are read; any other name would be held and silently do nothing.
    if (w[1] != "Horizontal" && w[1] != "Vertical") return "axis needs Horizontal or Vertical";
    if (!ParseDouble(w[2], v) || v < -1 || v > 1) return "axis value must be a number from -1 to 1";
    // No frame is stepped: the value is queued for the next frame and then holds until another
    // axis command replaces it.
    input.PushAxis(w[1], static_cast<float>(v));
    return "";
  }
  if (cmd == "pref") {
    if (w.size() < 4) return "usage: pref KEY int|float|string VALUE";
    const std::string& key = w[1];
    const std::string& type = w[2];
    if (type == "int") {
      long long v = 0;
      // The value is parsed as long long and checked against the 32-bit range first, so the cast
      // below cannot change it.
      if (w.size() != 4 || !ParseInt(w[3], v) || v < INT32_MIN || v > INT32_MAX)
        return "pref int needs a whole number";
      engine_.prefs().SetInt(key, static_cast<int>(v));
    } else if (type == "float") {
      double v = 0;
      if (w.size() != 4 || !ParseDouble(w[3], v) ||
          std::fabs(v) > std::numeric_limits<float>::max())
        return "pref float needs a number within the range of a float";
      engine_.prefs().SetFloat(key, static_cast<float>(v));
    } else if (type == "string") {
      // Only this type may span several words; the text is taken from the line itself to keep its
      // inner blanks.
      engine_.prefs().SetString(key, Rest(line, 3));
    } else {
      return "pref type must be int, float or string";
    }
    return "";
  }
  if (cmd == "load") {
    if (auto e = need(2, "load SCENE"); !e.empty()) return e;
    if (!engine_.scenes().HasScene(w[1])) return "no scene named '" + w[1] + "'";
    engine_.scenes().LoadScene(w[1]);
    StepFrames(1);
    return "";
  }
  if (cmd == "clock") {
    if (auto e = need(2, "clock +N|-N with d, h, m or s (clock +1d, clock -2h)"); !e.empty())
      return e;
    const std::string& shift = w[1];
    long long amount = 0;
    const char unit = shift.empty() ? '\0' : shift.back();
    const long long perUnit = unit == 'd'   ? 86400
                              : unit == 'h' ? 3600
                              : unit == 'm' ? 60
                              : unit == 's' ? 1
                                            : 0;
    // The number is what stands before the unit: "-2h" gives "-2" and 3600, a shift of -7200 s. A
    // '+' is cut off before parsing because ParseInt refuses it.
    const std::string number = shift.substr(0, shift.empty() ? 0 : shift.size() - 1);
    // The sign is required, so that a line reads as a move and never as a time of day.
    if (perUnit == 0 || number.size() < 2 || (number[0] != '+' && number[0] != '-') ||
        !ParseInt(number[0] == '+' ? number.substr(1) : number, amount) ||
        amount > 1'000'000 * 365LL || amount < -1'000'000 * 365LL)
      return "clock needs a signed whole number with d, h, m or s, for example +1d or -2h";
    SteppedWallClock& clock = SteppedWallClock::Of(engine_);
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(clock.Now().time_since_epoch()).count();
    // The limit on amount keeps this product near 3.2e13 at most, far inside long long. The check
    // comes before Advance, so a refused shift leaves the clock as it was.
    if (!WallClock::InCalendar(now + amount * perUnit))
      return "clock would take the calendar outside the years 1970 to 2199";
    clock.Advance(std::chrono::seconds{amount * perUnit});
    return "";
  }
  if (cmd == "state") {
    if (auto e = need(1, "state"); !e.empty()) return e;
    // std::endl flushes, so a process reading the output gets the line at once.
    out_ << StateLine(State()) << std::endl;
    return "";
  }
  return "unknown command '" + cmd + "'";
}

nlohmann::json ScriptDriver::State() const {
  nlohmann::json state = BasicState(engine_);
  nlohmann::json texts = nlohmann::json::array();
  // Texts that are active but fully transparent are left out, since a player would not see them.
  for (const auto& t : ui::UiTree::ActiveTexts(engine_))
    if (t.alpha > 0.f) texts.push_back({{"path", t.path}, {"text", t.text}});
  state["ui"] = texts;
  nlohmann::json log = nlohmann::json::array();
  for (const auto& entry : engine_.log().Recent())
    log.push_back(std::string(LogLevelName(entry.level)) + ": " + entry.message);
  state["log"] = log;
  nlohmann::json components = nlohmann::json::object();
  for (const auto& object : engine_.objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy()) continue;
    // Entries are keyed by StateName, so when several components share a name the last one visited
    // is kept.
    for (const auto& c : object->components())
      if (auto described = c->DescribeState()) components[c->StateName()] = *described;
  }
  state["components"] = components;
  // What the game asked of the publisher's activity (the ads a click chose, the service
  // queries): the latest calls, oldest first, and how many there were in all.
  if (const auto* activity = engine_.Service<PublisherActivity>()) {
    constexpr std::size_t kShown = 50;
    const auto& calls = activity->calls();
    nlohmann::json recent = nlohmann::json::array();
    // With 120 calls the list starts at index 70. The comparison comes before the subtraction
    // because the sizes are unsigned and 30 - 50 would wrap round.
    for (std::size_t i = calls.size() > kShown ? calls.size() - kShown : 0; i < calls.size(); ++i)
      recent.push_back(
          {{"method", calls[i].method}, {"args", calls[i].args}, {"ok", calls[i].succeeded}});
    state["publisher"] = {{"calls", recent}, {"total", calls.size()}};
  }
  return state;
}

}  // namespace engine
