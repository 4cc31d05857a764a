// A save file made of the input: as raw bytes (whatever a disk or an editor left), and as
// rows of any kind and value. The store opens, judges, reads every key with every type, and
// the date texts of the typed preference functions parse or are refused.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "fuzzing/FuzzEngine.h"
#include "game/profile/PrefsEx.h"

namespace {

void ReadEverything(engine::PreferenceStore& store) {
  for (const auto& [key, value] : store.values()) {
    (void)store.GetInt(key, 1);
    (void)store.GetFloat(key, 1.f);
    (void)store.GetString(key, "d");
  }
}

// Rows from the input: each line is "key<TAB>kind<TAB>value", bound as text, so that any
// kind number and any text land in the table as another program might have written them.
void WriteRows(const std::filesystem::path& file, std::string_view text) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs (key, kind, value)", nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES (?, CAST(? AS INTEGER), ?)", -1, &put, nullptr);
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    const auto a = line.find('\t'), b = a == std::string_view::npos ? a : line.find('\t', a + 1);
    if (b != std::string_view::npos) {
      sqlite3_reset(put);
      const auto key = line.substr(0, a), kind = line.substr(a + 1, b - a - 1),
                 value = line.substr(b + 1);
      if (key == "NULL") sqlite3_bind_null(put, 1);
      else sqlite3_bind_text(put, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_text(put, 2, kind.data(), static_cast<int>(kind.size()), SQLITE_TRANSIENT);
      if (!value.empty() && value[0] == '#')  // a number, as SQLite would store one
        sqlite3_bind_double(put, 3, std::strtod(std::string(value.substr(1)).c_str(), nullptr));
      else
        sqlite3_bind_text(put, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
      sqlite3_step(put);
    }
    start = end + 1;
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzing::Text(data, size);
  engine::Log log;
  const auto dir = fuzzing::DataDir() / "saves";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "save.db";

  fuzzing::WriteAsset("saves/save.db", text);
  if (auto store = engine::PreferenceStore::Open(file, log)) ReadEverything(*store);

  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  WriteRows(file, text);
  if (auto store = engine::PreferenceStore::Open(file, log)) {
    ReadEverything(*store);
    store->SetInt("money", 1);
    (void)store->Save();
  }

  if (auto date = Tarn::Utils::PrefsEx::ParseDateTime(text)) {
    // A date that parses writes back as the same text.
    if (Tarn::Utils::PrefsEx::DateTimeText(*date) != text) __builtin_trap();
  }
  return 0;
}
