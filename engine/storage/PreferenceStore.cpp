#include "engine/storage/PreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

struct PreferenceStore::Database {
  sqlite3* handle = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* del = nullptr;
  ~Database() { Close(); }
  void Close() {
    sqlite3_finalize(put);
    sqlite3_finalize(del);
    put = del = nullptr;
    if (handle) sqlite3_close(handle);
    handle = nullptr;
  }
};

namespace {

namespace fs = std::filesystem;

enum class Verdict { Usable, Refused, Damaged };

struct Judgement {
  Verdict verdict = Verdict::Usable;
  std::string reason;
};

// What an SQLite failure says about the file. Only corruption is the file's own fault; a lock,
// a permission or a failing disk says nothing about the save inside, so it must not be touched.
Judgement Judge(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  switch (primary) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return {Verdict::Damaged, message};
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return {Verdict::Refused, "it is in use by another program (the file is locked)"};
    default: {
      const int err = db ? sqlite3_system_errno(db) : 0;
      if (err != 0) message += std::string(" (") + std::strerror(err) + ")";
      return {Verdict::Refused, "it cannot be opened: " + message};
    }
  }
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Runs a pragma whose answer is one text row; the answer, or the failing code in rc.
std::string PragmaText(sqlite3* db, const char* sql, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  std::string answer;
  rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      if (const auto* text = sqlite3_column_text(stmt, 0))
        answer = reinterpret_cast<const char*>(text);
      rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
      rc = SQLITE_OK;
    }
  }
  sqlite3_finalize(stmt);
  return answer;
}

// The integrity check's own words for what is wrong (a few lines of them), or "" when sound.
Judgement QuickCheck(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(3)", -1, &stmt, nullptr);
  std::string problems;
  while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto* text = sqlite3_column_text(stmt, 0);
    const std::string line = text ? reinterpret_cast<const char*>(text) : "";
    rc = SQLITE_OK;
    if (line != "ok") problems += (problems.empty() ? "" : "; ") + line;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_OK) return Judge(db, rc);
  if (!problems.empty()) return {Verdict::Damaged, "the integrity check failed: " + problems};
  return {};
}

// One row's value as the type its kind column names; nullopt, with what was found, otherwise.
std::optional<PrefValue> ReadValue(sqlite3_stmt* stmt, std::string& found) {
  const int kindType = sqlite3_column_type(stmt, 1);
  const int valueType = sqlite3_column_type(stmt, 2);
  const long long kind = kindType == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : -1;
  auto describe = [&] {
    switch (valueType) {
      case SQLITE_NULL: return std::string("nothing (NULL)");
      case SQLITE_BLOB: return std::string("binary data");
      case SQLITE_INTEGER: return std::to_string(sqlite3_column_int64(stmt, 2));
      case SQLITE_FLOAT: return std::to_string(sqlite3_column_double(stmt, 2));
      default: {
        std::string text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
        if (text.size() > 40) text = text.substr(0, 40) + "...";
        return "the text '" + text + "'";
      }
    }
  };
  if (kind == 0) {
    if (valueType == SQLITE_INTEGER) {
      const long long v = sqlite3_column_int64(stmt, 2);
      if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
        return static_cast<int>(v);
      found = describe() + ", beyond a 32-bit int";
      return std::nullopt;
    }
    found = describe() + " where an int belongs";
    return std::nullopt;
  }
  if (kind == 1) {
    if (valueType == SQLITE_INTEGER || valueType == SQLITE_FLOAT) {
      const double v = sqlite3_column_double(stmt, 2);
      if (std::isinf(v) || std::fabs(v) <= std::numeric_limits<float>::max())
        return static_cast<float>(v);
      found = describe() + ", beyond a float";
      return std::nullopt;
    }
    found = describe() + " where a float belongs";
    return std::nullopt;
  }
  if (kind == 2) {
    if (valueType == SQLITE_TEXT)
      return std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2)),
                         static_cast<std::size_t>(sqlite3_column_bytes(stmt, 2)));
    found = describe() + " where a text belongs";
    return std::nullopt;
  }
  found = "a value of no known type";
  return std::nullopt;
}

// "<file>.corrupt-20240305T070809Z", with "-2", "-3" ... after it when that name is taken: a
// file kept aside is never overwritten by a later one.
fs::path AsideName(const fs::path& file) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = file.string() + ".corrupt-" + stamp;
  fs::path aside = base;
  std::error_code ec;
  for (int n = 2;
       fs::exists(fs::symlink_status(aside, ec)) || fs::exists(aside.string() + "-wal", ec); ++n)
    aside = base + "-" + std::to_string(n);
  return aside;
}

// Moves the damaged file and its journals together: a journal left behind would be replayed
// into the fresh save that takes the name.
bool MoveAside(const fs::path& file, const fs::path& aside, std::error_code& ec) {
  fs::rename(file, aside, ec);
  if (ec) return false;
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-journal"})
    if (fs::exists(file.string() + suffix, ignored))
      fs::rename(file.string() + suffix, aside.string() + suffix, ignored);
  fs::remove(file.string() + "-shm", ignored);
  return true;
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
  return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

namespace {

struct Loaded {
  Judgement judgement;
  sqlite3* db = nullptr;
  std::map<std::string, PrefValue> values;
  std::map<std::string, std::string> unreadable;
  int keylessRows = 0;
};

// SQLite takes a file of zeros for a new, empty database and would write over it; a save
// that the disk zeroed is damaged, and is kept like any other.
bool HeaderIsZeroed(const fs::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return false;
  char header[16];
  const std::size_t n = std::fread(header, 1, sizeof header, f);
  std::fclose(f);
  return n == sizeof header && std::all_of(header, header + n, [](char c) { return c == 0; });
}

// Opens the file, then judges it: every step that fails says whether the file is damaged or
// merely out of reach right now.
Loaded OpenAndRead(const fs::path& file) {
  Loaded out;
  if (HeaderIsZeroed(file)) {
    out.judgement = {Verdict::Damaged, "it is not a database: its header is all zeros"};
    return out;
  }
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto fail = [&](Judgement j) {
    out.judgement = std::move(j);
    if (db) sqlite3_close(db);
    out.db = nullptr;
    return out;
  };
  if (rc != SQLITE_OK) return fail(Judge(db, rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 2000);
  if (sqlite3_db_readonly(db, "main") == 1)
    return fail(
        {Verdict::Refused, "it can be read but not written, so progress could not be saved"});
  if (Judgement j = QuickCheck(db); j.verdict != Verdict::Usable) return fail(j);

  // Read before anything is written, so that a file judged damaged is kept as it was found.
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) {
    const Judgement j = Judge(db, rc);
    const std::string message = sqlite3_errmsg(db);
    if (j.verdict == Verdict::Refused && (rc & 0xff) == SQLITE_ERROR &&
        message.rfind("no such table", 0) != 0)
      // The file is sound but its table is not one this game wrote.
      return fail(
          {Verdict::Damaged, "its table of preferences has another shape (" + message + ")"});
    if (message.rfind("no such table", 0) != 0) return fail(j);
  }
  while (stmt && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (sqlite3_column_type(stmt, 0) == SQLITE_NULL) {
      ++out.keylessRows;
      continue;
    }
    const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                          static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)));
    std::string found;
    if (auto value = ReadValue(stmt, found)) {
      out.values[key] = std::move(*value);
      out.unreadable.erase(key);
    } else {
      out.values.erase(key);
      out.unreadable[key] = found;
    }
  }
  const bool read = !stmt || rc == SQLITE_DONE;
  sqlite3_finalize(stmt);
  if (!read) return fail(Judge(db, rc));

  // The write-ahead log with a sync at every commit is as durable as the rollback journal and
  // needs a quarter of the syncs.
  const std::string mode = PragmaText(db, "PRAGMA journal_mode=WAL", rc);
  if (rc != SQLITE_OK) return fail(Judge(db, rc));
  (void)mode;  // a file system without shared memory keeps the rollback journal: still safe
  if ((rc = Exec(db, "PRAGMA synchronous=FULL")) != SQLITE_OK) return fail(Judge(db, rc));
  if ((rc = Exec(db,
                 "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER "
                 "NOT NULL, value)")) != SQLITE_OK)
    return fail(Judge(db, rc));
  out.db = db;
  return out;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file,
                                                       Log& log) {
  auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());
  store->file_ = file;
  store->log_ = &log;
  store->db_ = std::make_unique<Database>();
  auto refuse = [&](const std::string& why) {
    // Said once, by whoever stops the run; the log would only repeat it.
    store->refusal_ =
        "The save '" + file.string() + "' cannot be used: " + why +
        ". Nothing was changed; close what holds it or choose another file with --save.";
    return std::move(store);
  };

  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (ec && ec != std::errc::no_such_file_or_directory)
    return refuse("it cannot be examined (" + ec.message() + ")");
  if (fs::exists(status) && !fs::is_regular_file(status)) return refuse("it is not a regular file");
  if (!fs::exists(status) && file.has_parent_path()) fs::create_directories(file.parent_path(), ec);

  Loaded loaded = OpenAndRead(file);
  if (loaded.judgement.verdict == Verdict::Refused) return refuse(loaded.judgement.reason);
  if (loaded.judgement.verdict == Verdict::Damaged) {
    const fs::path aside = AsideName(file);
    if (!MoveAside(file, aside, ec))
      return refuse("it is damaged (" + loaded.judgement.reason +
                    ") and could not be kept aside (" + ec.message() + ")");
    log.Warning("Preference store '" + file.string() + "' is damaged (" + loaded.judgement.reason +
                "); kept aside as '" + aside.string() + "', starting with an empty store");
    loaded = OpenAndRead(file);
    if (loaded.judgement.verdict != Verdict::Usable)
      return refuse("a new save cannot be made (" + loaded.judgement.reason + ")");
  }
  if (loaded.keylessRows > 0)
    log.Warning("Preference store '" + file.string() + "' holds " +
                std::to_string(loaded.keylessRows) + " row(s) without a key; they are left out");
  store->values_ = std::move(loaded.values);
  store->unreadable_ = std::move(loaded.unreadable);
  store->db_->handle = loaded.db;
  return store;
}

void PreferenceStore::WarnOnce(const std::string& key, const std::string& message) const {
  if (!log_ || !warned_.insert(key).second) return;
  log_->Warning("Preference '" + key + "' " + message + "; it reads as the default");
}

template <class T>
const T* PreferenceStore::Typed(const std::string& key, const char* typeName) const {
  if (auto bad = unreadable_.find(key); bad != unreadable_.end()) {
    WarnOnce(key, "holds " + bad->second);
    return nullptr;
  }
  auto it = values_.find(key);
  if (it == values_.end()) return nullptr;
  const T* v = std::get_if<T>(&it->second);
  if (!v) {
    static constexpr const char* kNames[] = {"an int", "a float", "a text"};
    WarnOnce(key, std::string("holds ") + kNames[it->second.index()] + ", not " + typeName);
  }
  return v;
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) const {
  const int* v = Typed<int>(key, "an int");
  return v ? *v : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  const float* v = Typed<float>(key, "a float");
  return v ? *v : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key,
                                       const std::string& defaultValue) const {
  const std::string* v = Typed<std::string>(key, "a text");
  return v ? *v : defaultValue;
}

namespace {

bool SameValue(const PrefValue& a, const PrefValue& b) {
  if (a.index() != b.index()) return false;
  // Floats compare by their bits: a NaN written again is no change, and -0 differs from 0.
  if (const float* fa = std::get_if<float>(&a))
    return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
  return a == b;
}

}  // namespace

void PreferenceStore::Set(const std::string& key, PrefValue value) {
  const bool wasUnreadable = unreadable_.erase(key) != 0;
  auto it = values_.find(key);
  if (it != values_.end() && !wasUnreadable && SameValue(it->second, value)) return;
  values_[key] = std::move(value);
  warned_.erase(key);
  dirty_.insert(key);
}

void PreferenceStore::DeleteKey(const std::string& key) {
  const bool had = values_.erase(key) + unreadable_.erase(key) != 0;
  if (had) dirty_.insert(key);
}

void PreferenceStore::DeleteAll() {
  for (const auto& [key, value] : values_) dirty_.insert(key);
  for (const auto& [key, found] : unreadable_) dirty_.insert(key);
  values_.clear();
  unreadable_.clear();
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
  auto prepare = [&](sqlite3_stmt*& stmt, const char* sql) {
    return stmt ||
           sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) == SQLITE_OK;
  };
  bool ok = prepare(db_->put, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)") &&
            prepare(db_->del, "DELETE FROM prefs WHERE key = ?") &&
            Exec(db, "BEGIN IMMEDIATE") == SQLITE_OK;
  const bool begun = ok;
  for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
    const auto found = values_.find(*it);
    sqlite3_stmt* stmt = found == values_.end() ? db_->del : db_->put;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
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
  if (db_->put) sqlite3_reset(db_->put);
  if (db_->del) sqlite3_reset(db_->del);
  if (ok) ok = Exec(db, "COMMIT") == SQLITE_OK;
  if (!ok) {
    if (log_)
      log_->Error(std::string("Preference store could not be saved: ") + sqlite3_errmsg(db));
    if (begun) Exec(db, "ROLLBACK");
    return false;
  }
  dirty_.clear();
  if (onSaved) onSaved();
  return true;
}

}  // namespace engine
