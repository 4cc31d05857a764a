#pragma once
// The key-value preference store that holds the player's save. Writes land in memory; Save()
// commits every change since the last save to the file in one transaction, so a crash leaves
// either the old save or the new one, never half of each. A missing key, or one stored with
// another type, reads as the caller's default.

#include <filesystem>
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
  // The store in an SQLite file (created when missing). A file that is not a readable store
  // is moved aside as "<file>.corrupt" (or ".corrupt-2", ...) with a warning and the game
  // starts on an empty store.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file, Log& log);

  virtual ~PreferenceStore();

  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  void SetInt(const std::string& key, int value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  bool HasKey(const std::string& key) const { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Commits pending writes; false (and an error in the log) when the disk refused them, in
  // which case they stay pending for the next Save.
  bool Save();
  bool HasUnsavedChanges() const { return !dirty_.empty(); }

  const std::map<std::string, PrefValue>& values() const { return values_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }

 private:
  struct Database;
  PreferenceStore();
  void Set(const std::string& key, PrefValue value);

  std::map<std::string, PrefValue> values_;
  std::set<std::string> dirty_;  // keys written or deleted since the last Save
  std::optional<std::filesystem::path> file_;
  std::unique_ptr<Database> db_;
  Log* log_ = nullptr;
};

}  // namespace engine
