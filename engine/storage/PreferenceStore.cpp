#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <system_error>

#include "engine/core/Log.h"

namespace engine {

struct PreferenceStore::Database {
  sqlite3* handle = nullptr;
  ~Database() {
    if (handle) sqlite3_close(handle);
  }
};

namespace {

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Opens and validates the store; nullptr (with the reason) when the file is not usable.
sqlite3* OpenValid(const std::filesystem::path& file, std::string& reason) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    reason = db ? sqlite3_errmsg(db) : "cannot open";
    if (db) sqlite3_close(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, 2000);
  bool ok = Exec(db, "PRAGMA synchronous=FULL") &&
            Exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
                 "kind INTEGER NOT NULL, value)");
  if (ok) {
    sqlite3_stmt* check = nullptr;
    ok = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
         sqlite3_step(check) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
  }
  if (!ok) {
    reason = sqlite3_errmsg(db);
    sqlite3_close(db);
    return nullptr;
  }
  return db;
}

bool ReadAll(sqlite3* db, std::map<std::string, PrefValue>& out) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) != SQLITE_OK)
    return false;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    switch (sqlite3_column_int(stmt, 1)) {
      case 0: out[key] = sqlite3_column_int(stmt, 2); break;
      case 1: out[key] = static_cast<float>(sqlite3_column_double(stmt, 2)); break;
      default: {
        const auto* text = sqlite3_column_text(stmt, 2);
        out[key] = std::string(text ? reinterpret_cast<const char*>(text) : "");
      }
    }
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE;
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::filesystem::path aside = file;
  aside += ".corrupt";
  for (int n = 2; std::filesystem::exists(aside); ++n) {
    aside = file;
    aside += ".corrupt-" + std::to_string(n);
  }
  return aside;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file, Log& log) {
  auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
  store->file_ = file;
  store->log_ = &log;
  store->db_ = std::make_unique<Database>();
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

  std::string reason;
  sqlite3* db = OpenValid(file, reason);
  if (db && !ReadAll(db, store->values_)) {
    reason = sqlite3_errmsg(db);
    sqlite3_close(db);
    db = nullptr;
    store->values_.clear();
  }
  if (!db) {
    const auto aside = AsideName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      log.Warning("Preference store '" + file.string() + "' is unreadable (" + reason +
                  ") and could not be moved aside: " + ec.message() + "; progress will not be saved");
      return store;
    }
    log.Warning("Preference store '" + file.string() + "' is unreadable (" + reason +
                "); moved aside to '" + aside.string() + "', starting with an empty store");
    db = OpenValid(file, reason);
    if (!db) {
      log.Warning("Preference store '" + file.string() + "' cannot be created (" + reason +
                  "); progress will not be saved");
      return store;
    }
  }
  store->db_->handle = db;
  return store;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : defaultValue;
}

void PreferenceStore::Set(const std::string& key, PrefValue value) {
  values_[key] = std::move(value);
  dirty_.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : values_) dirty_.insert(key);
  values_.clear();
}

bool PreferenceStore::Save() {
  if (!db_) {
    dirty_.clear();  // nothing behind an in-memory store
    return true;
  }
  if (!db_->handle) {
    if (log_) log_->Error("Preference store has no usable file; progress is not saved");
    return false;
  }
  if (dirty_.empty()) return true;
  sqlite3* db = db_->handle;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  bool ok = Exec(db, "BEGIN IMMEDIATE") &&
            sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)",
                               -1, &put, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?", -1, &del, nullptr) == SQLITE_OK;
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const auto found = values_.find(*it);
    sqlite3_stmt* stmt = found == values_.end() ? del : put;
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, it->c_str(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
    if (found != values_.end()) {
      const PrefValue& v = found->second;
      sqlite3_bind_int(stmt, 2, static_cast<int>(v.index()));
      if (const int* i = std::get_if<int>(&v)) sqlite3_bind_int(stmt, 3, *i);
      else if (const float* f = std::get_if<float>(&v)) sqlite3_bind_double(stmt, 3, *f);
      else {
        const auto& s = std::get<std::string>(v);
        sqlite3_bind_text(stmt, 3, s.c_str(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
  }
  sqlite3_finalize(put);
  sqlite3_finalize(del);
  if (ok) ok = Exec(db, "COMMIT");
  if (!ok) {
    if (log_) log_->Error(std::string("Preference store could not be saved: ") + sqlite3_errmsg(db));
    Exec(db, "ROLLBACK");
    return false;
  }
  dirty_.clear();
  return true;
}

}  // namespace engine
