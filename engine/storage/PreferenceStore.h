#pragma once
// The key-value preference store that holds the player's save. Writes land in memory; Save()
// commits every change since the last save to the file in one transaction, so a crash leaves
// either the old save or the new one, never half of each. A missing key, or one stored with
// another type, reads as the caller's default.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine {

class Log;

using PrefValue = std::variant<int, float, std::string>;

class PreferenceStore {
 public:
  // A store that lives only as long as the object: for tests and --save-less runs.
  static std::unique_ptr<PreferenceStore> InMemory();
  // The store in an SQLite file (created when missing). The file is opened first and judged
  // after: one that cannot be used as it is (locked by another program, unreadable, not a
  // regular file) is left exactly where it is and the store refuses it (see refusal());
  // only a file that opens and turns out damaged, or not a database at all, is kept aside
  // as "<file>.corrupt-<UTC time>" with a warning, and the game starts on an empty store.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, Log& log);

  virtual ~PreferenceStore();

  // Why Open would not use the file, in words for the player; empty when the store is usable.
  // A refused store keeps values in memory but never writes the file.
  const std::string& refusal() const { return refusal_; }

  // A key stored with another type, or a number beyond 32 bits, reads as the default with a
  // warning naming the key (once per key).
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  // True for a key in the file even when its value could not be read.
  bool HasKey(const std::string& key) const {
    return values_.count(key) != 0 || unreadable_.count(key) != 0;
  }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits pending writes; false (and an error in the log) when the disk refused them, in
  // which case they stay pending for the next Save. Writing a key its current value again
  // is not a change and costs nothing here.
  bool Save();
  bool HasUnsavedChanges() const { return !dirty_.empty(); }
  // Called after every save that reached the file: a browser, whose files live in memory,
  // copies them to its lasting storage then.
  std::function<void()> onSaved;

  const std::map<std::string, PrefValue>& values() const { return values_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

 private:
  struct Database;
  PreferenceStore();
  void Set(const std::string& key, PrefValue value);
  template <class T>
  const T* Typed(const std::string& key, const char* typeName) const;
  void WarnOnce(const std::string& key, const std::string& message) const;

  std::map<std::string, PrefValue> values_;
  // Keys whose stored value has no readable int, float or text: what was found there.
  std::map<std::string, std::string> unreadable_;
  std::set<std::string> dirty_;  // keys written or deleted since the last Save
  mutable std::set<std::string> warned_;
  std::optional<std::filesystem::path> file_;
  std::unique_ptr<Database> db_;
  std::string refusal_;
  Log* log_ = nullptr;
};

}  // namespace engine
