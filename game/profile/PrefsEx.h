#pragma once
// Typed preference functions for modules that keep their own keys (the daily reward among
// them). A getter stores its default when the key is missing, so reading also creates the
// key; every setter saves the store at once. They work on the current engine's store.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class PreferenceStore;
}

namespace Tarn::Utils {

// A local date and time to the second, without a time zone, as the device shows it.
using DateTime = std::chrono::local_seconds;

// A key name as callers hand it over; a null name is the empty key "".
struct PrefKey {
  PrefKey(const char* name_) : name(name_ ? name_ : "") {}
  PrefKey(std::string name_) : name(std::move(name_)) {}
  PrefKey(std::string_view name_) : name(name_) {}
  std::string name;
};

class PrefsEx {
 public:
  static int GetInt(const PrefKey& name, int defaultValue);
  static void SetInt(const PrefKey& name, int value);
  static float GetFloat(const PrefKey& name, float defaultValue);
  static void SetFloat(const PrefKey& name, float value);
  static std::string GetString(const PrefKey& name, const std::string& defaultValue);
  static void SetString(const PrefKey& name, const std::string& value);
  // Stored as 1 or 0; true exactly when the stored int is 1.
  static bool GetBool(const PrefKey& name, bool defaultValue);
  static void SetBool(const PrefKey& name, bool value);
  // A text that is not a date in DateTimeText's form reads as the default, which then
  // replaces it, so one bad value does not keep failing on every read.
  static DateTime GetDateTime(const PrefKey& name, DateTime defaultValue);
  static void SetDateTime(const PrefKey& name, DateTime value);

  // The one stored form of a date, whatever the device's language or region:
  // "yyyy-MM-dd HH:mm:ss" with a 24-hour clock, for example "2024-03-05 07:08:09".
  static std::string DateTimeText(DateTime value);
  static std::optional<DateTime> ParseDateTime(std::string_view text);

 private:
  static engine::PreferenceStore& Store();
};

}  // namespace Tarn::Utils
