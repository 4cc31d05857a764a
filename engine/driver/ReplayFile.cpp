#include "engine/driver/ReplayFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string_view>

#include "engine/platform/WallClock.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "fishing-replay 1";

using InputKind = Input::Queued::Kind;
constexpr std::array<std::pair<InputKind, std::string_view>, 12> kInputKinds{{
    {InputKind::MouseMove, "mousemove"},
    {InputKind::MouseDown, "mousedown"},
    {InputKind::MouseUp, "mouseup"},
    {InputKind::TouchDown, "touchdown"},
    {InputKind::TouchMove, "touchmove"},
    {InputKind::TouchUp, "touchup"},
    {InputKind::TouchCancel, "touchcancel"},
    {InputKind::KeyDown, "keydown"},
    {InputKind::KeyUp, "keyup"},
    {InputKind::Axis, "axis"},
    {InputKind::Scroll, "scroll"},
    {InputKind::ReleaseAll, "releaseall"},
}};

// Shortest text that reads back as the same double ("%.17g" always does).
std::string Exact(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

bool ParseDouble(const std::string& text, double& out) {
  if (text.empty()) return false;
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  in >> out;
  return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(out);
}

bool ParseInt(const std::string& text, long long& out) {
  const char* end = text.data() + text.size();
  const auto [p, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && p == end;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// The text after the first n words, as written.
std::string Rest(const std::string& line, std::size_t n) {
  std::size_t i = 0;
  for (std::size_t word = 0; word < n; ++word) {
    while (i < line.size() && line[i] == ' ') ++i;
    while (i < line.size() && line[i] != ' ') ++i;
  }
  if (i < line.size()) ++i;
  return line.substr(std::min(i, line.size()));
}

}  // namespace

void ReplayFile::WriteHeader(std::ostream& out) const {
  out << kMagic << '\n' << "seed " << seed << '\n' << "dev " << (dev ? 1 : 0) << '\n';
  if (!language.empty()) out << "language " << language << '\n';
  if (!scene.empty()) out << "scene " << scene << '\n';
  if (clockStart) out << "clock " << *clockStart << '\n';
  for (const auto& [key, value] : prefs) {
    // Keys and strings are single-line by construction of the store's callers; a newline
    // would break the file, so such an entry is left out rather than written corrupt.
    if (key.find_first_of(" \n") != std::string::npos) continue;
    if (const int* i = std::get_if<int>(&value)) {
      out << "pref " << key << " int " << *i << '\n';
    } else if (const float* f = std::get_if<float>(&value)) {
      out << "pref " << key << " float " << Exact(*f) << '\n';
    } else if (const std::string* text = std::get_if<std::string>(&value)) {
      if (text->find('\n') == std::string::npos)
        out << "pref " << key << " string " << *text << '\n';
    }
  }
}

void ReplayFile::WriteEntry(std::ostream& out, const Entry& e) {
  switch (e.kind) {
    case Entry::Kind::Input: {
      std::string_view kind = "mousemove";
      for (const auto& [k, name] : kInputKinds)
        if (k == e.input.kind) kind = name;
      out << "input " << kind << ' ' << e.input.id << ' ' << Exact(e.input.position.x) << ' '
          << Exact(e.input.position.y) << ' ' << Exact(e.input.value);
      if (!e.input.name.empty()) out << ' ' << e.input.name;
      out << '\n';
      break;
    }
    case Entry::Kind::Command: out << "command " << e.command << '\n'; break;
    case Entry::Kind::Object:
      out << "object " << e.command << ' ' << e.ordinal << ' ' << e.path << '\n';
      break;
    case Entry::Kind::Screen:
      out << "screen " << e.screen.width << ' ' << e.screen.height << ' ' << Exact(e.screen.dpi)
          << '\n';
      break;
    case Entry::Kind::Step: out << "step " << Exact(e.seconds) << '\n'; break;
  }
}

std::optional<ReplayFile> ReplayFile::Read(std::istream& in, std::string& error) {
  ReplayFile file;
  std::string line;
  long long number = 0;
  auto fail = [&](const std::string& why) {
    error = "replay line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  if (!std::getline(in, line) || line != kMagic) {
    number = 1;
    return fail("not a replay file (it must start with \"" + std::string(kMagic) + "\")");
  }
  number = 1;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto w = Words(line);
    if (w.empty()) continue;
    const std::string& what = w[0];
    long long n = 0;
    double d = 0;
    if (what == "seed") {
      if (w.size() != 2 || !ParseInt(w[1], n) || n < 0 || n > 0xFFFFFFFFll) return fail("bad seed");
      file.seed = static_cast<std::uint32_t>(n);
    } else if (what == "dev") {
      if (w.size() != 2 || (w[1] != "0" && w[1] != "1")) return fail("dev must be 0 or 1");
      file.dev = w[1] == "1";
    } else if (what == "scene" || what == "language") {
      if (w.size() != 2) return fail("bad " + what);
      (what == "scene" ? file.scene : file.language) = w[1];
    } else if (what == "clock") {
      if (w.size() != 2 || !ParseInt(w[1], n) || !WallClock::InCalendar(n))
        return fail("bad clock");
      file.clockStart = n;
    } else if (what == "pref") {
      if (w.size() < 3) return fail("usage: pref KEY int|float|string VALUE");
      const std::string value = Rest(line, 3);
      if (w[2] == "int") {
        if (!ParseInt(value, n) || n < INT32_MIN || n > INT32_MAX) return fail("bad int value");
        file.prefs.emplace_back(w[1], static_cast<int>(n));
      } else if (w[2] == "float") {
        if (!ParseDouble(value, d)) return fail("bad float value");
        file.prefs.emplace_back(w[1], static_cast<float>(d));
      } else if (w[2] == "string") {
        file.prefs.emplace_back(w[1], value);
      } else {
        return fail("a pref is int, float or string");
      }
    } else if (what == "input") {
      if (w.size() < 6 || w.size() > 7) return fail("usage: input KIND ID X Y VALUE [NAME]");
      Entry e = Entry::Of(Entry::Kind::Input);
      bool known = false;
      for (const auto& [k, name] : kInputKinds)
        if (name == w[1]) e.input.kind = k, known = true;
      double x = 0, y = 0, v = 0;
      if (!known) return fail("unknown input kind '" + w[1] + "'");
      if (!ParseInt(w[2], n) || n < INT32_MIN || n > INT32_MAX || !ParseDouble(w[3], x) ||
          !ParseDouble(w[4], y) || !ParseDouble(w[5], v))
        return fail("bad input numbers");
      e.input.id = static_cast<int>(n);
      e.input.position = {static_cast<float>(x), static_cast<float>(y)};
      e.input.value = static_cast<float>(v);
      if (w.size() == 7) e.input.name = w[6];
      file.entries.push_back(std::move(e));
    } else if (what == "command") {
      Entry e = Entry::Of(Entry::Kind::Command);
      e.command = Rest(line, 1);
      if (e.command.empty()) return fail("empty command");
      file.entries.push_back(std::move(e));
    } else if (what == "object") {
      Entry e = Entry::Of(Entry::Kind::Object);
      if (w.size() < 4 || (w[1] != "click" && w[1] != "down" && w[1] != "up") ||
          !ParseInt(w[2], n) || n < 0 || n > INT32_MAX)
        return fail("usage: object click|down|up N PATH");
      e.command = w[1];
      e.ordinal = static_cast<int>(n);
      e.path = Rest(line, 3);
      file.entries.push_back(std::move(e));
    } else if (what == "screen") {
      Entry e = Entry::Of(Entry::Kind::Screen);
      long long width = 0, height = 0;
      if (w.size() != 4 || !ParseInt(w[1], width) || !ParseInt(w[2], height) ||
          !ParseDouble(w[3], d) || width <= 0 || height <= 0 || width > 1 << 16 ||
          height > 1 << 16 || d <= 0)
        return fail("usage: screen W H DPI");
      e.screen = {static_cast<int>(width), static_cast<int>(height), static_cast<float>(d), false};
      file.entries.push_back(std::move(e));
    } else if (what == "step") {
      Entry e = Entry::Of(Entry::Kind::Step);
      if (w.size() != 2 || !ParseDouble(w[1], e.seconds) || e.seconds < 0 || e.seconds > 1)
        return fail("a step is 0 to 1 seconds");
      file.entries.push_back(std::move(e));
    } else {
      return fail("unknown entry '" + what + "'");
    }
  }
  return file;
}

}  // namespace engine
