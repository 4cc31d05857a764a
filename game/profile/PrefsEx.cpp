#include "game/profile/PrefsEx.h"

#include <cstdio>

#include "engine/core/Engine.h"

namespace Tarn::Utils {

namespace {

// Exactly `count` decimal digits at text[pos...]; false on anything else.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& out) {
  if (pos + count > text.size()) return false;
  int value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  out = value;
  return true;
}

}  // namespace

engine::PreferenceStore& PrefsEx::Store() { return engine::Engine::Current().prefs(); }

int PrefsEx::GetInt(const PrefKey& name, int defaultValue) {
  if (!Store().HasKey(name.name)) SetInt(name, defaultValue);
  return Store().GetInt(name.name, defaultValue);
}

void PrefsEx::SetInt(const PrefKey& name, int value) {
  Store().SetInt(name.name, value);
  Store().Save();
}

float PrefsEx::GetFloat(const PrefKey& name, float defaultValue) {
  if (!Store().HasKey(name.name)) SetFloat(name, defaultValue);
  return Store().GetFloat(name.name, defaultValue);
}

void PrefsEx::SetFloat(const PrefKey& name, float value) {
  Store().SetFloat(name.name, value);
  Store().Save();
}

std::string PrefsEx::GetString(const PrefKey& name, const std::string& defaultValue) {
  if (!Store().HasKey(name.name)) SetString(name, defaultValue);
  return Store().GetString(name.name, defaultValue);
}

void PrefsEx::SetString(const PrefKey& name, const std::string& value) {
  Store().SetString(name.name, value);
  Store().Save();
}

bool PrefsEx::GetBool(const PrefKey& name, bool defaultValue) {
  if (!Store().HasKey(name.name)) SetBool(name, defaultValue);
  return Store().GetInt(name.name, defaultValue ? 1 : 0) == 1;
}

void PrefsEx::SetBool(const PrefKey& name, bool value) { SetInt(name, value ? 1 : 0); }

DateTime PrefsEx::GetDateTime(const PrefKey& name, DateTime defaultValue) {
  const std::string text = GetString(name, DateTimeText(defaultValue));
  if (auto parsed = ParseDateTime(text)) return *parsed;
  engine::Engine::Current().log().Warning("Preference '" + name.name + "' holds '" + text +
                                          "', not a date; it is reset to its default");
  SetDateTime(name, defaultValue);
  return defaultValue;
}

void PrefsEx::SetDateTime(const PrefKey& name, DateTime value) {
  SetString(name, DateTimeText(value));
}

std::string PrefsEx::DateTimeText(DateTime value) {
  using namespace std::chrono;
  const local_days day = floor<days>(value);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{value - day};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d",
                static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return buffer;
}

std::optional<DateTime> PrefsEx::ParseDateTime(std::string_view text) {
  using namespace std::chrono;
  // "yyyy-MM-dd HH:mm:ss": 19 characters with the separators at fixed places.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
      text[16] != ':')
    return std::nullopt;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!ReadDigits(text, 0, 4, y) || !ReadDigits(text, 5, 2, mo) || !ReadDigits(text, 8, 2, d) ||
      !ReadDigits(text, 11, 2, h) || !ReadDigits(text, 14, 2, mi) || !ReadDigits(text, 17, 2, s))
    return std::nullopt;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)},
                           day{static_cast<unsigned>(d)}};
  if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return local_days{ymd} + hours{h} + minutes{mi} + seconds{s};
}

}  // namespace Tarn::Utils
