#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <vector>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/DataFields.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/ResourceStore.h"
#include "support/MemoryFileSource.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    // Named for this process: other checkouts run the same tests at the same time.
    path = fs::temp_directory_path() /
           ("fishing-test-" + std::to_string(static_cast<long>(::getpid())) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

TEST(PreferenceStore, MissingOrMistypedKeysReadAsTheDefault) {
  auto store = PreferenceStore::InMemory();
  EXPECT_EQ(store->GetInt("money", 5), 5);
  store->SetFloat("money", 2.5f);
  EXPECT_EQ(store->GetInt("money", 5), 5);
  EXPECT_FLOAT_EQ(store->GetFloat("money"), 2.5f);
  EXPECT_EQ(store->GetString("money", "x"), "x");
}

TEST(PreferenceStore, OnlySavedWritesSurviveAReopen) {
  TempDir dir;
  engine::Log log;
  const fs::path file = dir.path / "save.db";
  {
    auto store = PreferenceStore::Open(file, log);
    store->SetInt("money", 600);
    store->SetFloat("weight", 1.03f);
    store->SetString("name", "Ёж 鱼");
    store->SetInt("gone", 1);
    ASSERT_TRUE(store->Save());
    store->DeleteKey("gone");
    store->SetInt("unsaved", 9);
    store->Save();
    store->SetInt("money", 1);  // never saved: a crash here keeps 600
  }
  auto store = PreferenceStore::Open(file, log);
  EXPECT_EQ(store->GetInt("money"), 600);
  EXPECT_FLOAT_EQ(store->GetFloat("weight"), 1.03f);
  EXPECT_EQ(store->GetString("name"), "Ёж 鱼");
  EXPECT_FALSE(store->HasKey("gone"));
  EXPECT_EQ(store->GetInt("unsaved"), 9);
}

// The files one directory holds, by name, so a test sees anything moved, added or removed.
std::vector<std::string> Listing(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A save as an older build or another tool left it: rows written straight into the table.
void WriteRawSave(const fs::path& file, const std::vector<std::string>& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  for (const auto& sql : statements)
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

const char* kPrefsTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

TEST(PreferenceStore, DamagedFilesAreKeptAsideUnderANewNameEachTime) {
  TempDir dir;
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const fs::path file = dir.path / "save.db";
  auto makeGood = [&] {
    fs::remove(file);
    auto store = PreferenceStore::Open(file, log);
    for (int i = 0; i < 400; ++i)
      store->SetString("key" + std::to_string(i), std::string(200, 'x'));
    ASSERT_TRUE(store->Save());
  };
  struct Damage {
    const char* name;
    std::function<void()> apply;
  };
  const std::vector<Damage> damages{
      {"garbage",
       [&] { std::ofstream(file, std::ios::binary) << "this is not a database, just some bytes"; }},
      {"zero-filled",
       [&] {
         makeGood();
         const auto size = fs::file_size(file);
         std::ofstream(file, std::ios::binary) << std::string(size, '\0');
       }},
      {"truncated",
       [&] {
         makeGood();
         fs::resize_file(file, 4096 * 3 + 100);
       }},
      {"pages overwritten",
       [&] {
         makeGood();
         std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
         f.seekp(4096 * 2 + 8);
         f << std::string(3000, '\x5a');
       }},
  };
  std::size_t kept = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(damage.name);
    damage.apply();
    const std::string damagedBytes = Bytes(file);
    cap->Clear();
    auto store = PreferenceStore::Open(file, log);
    EXPECT_TRUE(store->refusal().empty()) << store->refusal();
    EXPECT_TRUE(store->values().empty());
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "kept aside"));
    EXPECT_FALSE(cap->Contains(engine::LogLevel::Warning, "not an error"));
    // Every damaged file is still there, byte for byte, under a name of its own.
    std::vector<std::string> aside;
    for (const auto& name : Listing(dir.path))
      if (name.starts_with("save.db.corrupt-") && !name.ends_with("-wal")) aside.push_back(name);
    ASSERT_EQ(aside.size(), ++kept);
    bool found = false;
    for (const auto& name : aside) found = found || Bytes(dir.path / name) == damagedBytes;
    EXPECT_TRUE(found);
    store->SetInt("money", 3);
    EXPECT_TRUE(store->Save());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file, log)->GetInt("money"), 3);
  }
}

TEST(PreferenceStore, AFileOutOfReachIsRefusedAndLeftUntouched) {
  TempDir dir;
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const fs::path file = dir.path / "save.db";
  WriteRawSave(file, {kPrefsTable, "INSERT INTO prefs VALUES ('money', 0, 900)"});

  // Another program holds the save locked for longer than the store waits.
  sqlite3* holder = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  const std::string before = Bytes(file);
  const auto listing = Listing(dir.path);
  {
    auto store = PreferenceStore::Open(file, log);
    EXPECT_NE(store->refusal().find("locked"), std::string::npos) << store->refusal();
    store->SetInt("money", 0);
    EXPECT_FALSE(store->Save());
  }
  sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(holder);
  EXPECT_EQ(Bytes(file), before);
  EXPECT_EQ(Listing(dir.path), listing);
  EXPECT_EQ(PreferenceStore::Open(file, log)->GetInt("money"), 900);

  // A directory where the save should be: not a file, and never renamed.
  const fs::path folder = dir.path / "folder.db";
  fs::create_directories(folder / "inside");
  auto store = PreferenceStore::Open(folder, log);
  EXPECT_NE(store->refusal().find("not a regular file"), std::string::npos) << store->refusal();
  EXPECT_TRUE(fs::is_directory(folder / "inside"));
  EXPECT_FALSE(cap->Contains(engine::LogLevel::Warning, "kept aside"));
}

TEST(PreferenceStore, ValuesOfTheWrongTypeOrBeyond32BitsReadAsTheDefault) {
  TempDir dir;
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const fs::path file = dir.path / "save.db";
  WriteRawSave(file,
               {kPrefsTable,
                "INSERT INTO prefs VALUES ('text', 0, 'abc'), ('wide', 0, 4294967301), "
                "('past', 0, 2147483648), ('under', 0, -2147483649), ('real', 0, 2.5), "
                "('blob', 2, x'00ff'), ('none', 1, NULL), ('kind', 7, 1), ('huge', 1, 1e300), "
                "('low', 0, -2147483648), ('f', 1, 3), ('s', 2, 'ok')"});
  auto store = PreferenceStore::Open(file, log);
  for (const char* key : {"text", "wide", "past", "under", "real", "kind"}) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store->HasKey(key));
    EXPECT_EQ(store->GetInt(key, 7), 7);
    EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, std::string("'") + key + "'"));
  }
  EXPECT_EQ(store->GetString("blob", "d"), "d");
  EXPECT_EQ(store->GetFloat("none", 1.5f), 1.5f);
  EXPECT_EQ(store->GetFloat("huge", 1.5f), 1.5f);
  EXPECT_EQ(store->GetInt("low"), INT32_MIN);
  EXPECT_EQ(store->GetFloat("f"), 3.f);
  EXPECT_EQ(store->GetString("s"), "ok");
  EXPECT_EQ(store->GetFloat("s", 2.f), 2.f);  // a text read as a float
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "'s' holds a text, not a float"));
  // An unreadable value stays in the file until the game writes that key itself.
  ASSERT_TRUE(store->Save());
  store->SetInt("wide", 5);
  ASSERT_TRUE(store->Save());
  store.reset();
  store = PreferenceStore::Open(file, log);
  EXPECT_EQ(store->GetInt("wide"), 5);
  EXPECT_EQ(store->GetInt("past", 1), 1);
}

TEST(PreferenceStore, OddTableShapesNeverStopTheGame) {
  TempDir dir;
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const fs::path loose = dir.path / "loose.db";
  // A table without the NOT NULL rules: rows without a key are left out, the rest load.
  WriteRawSave(loose, {"CREATE TABLE prefs (key, kind, value)",
                       "INSERT INTO prefs VALUES (NULL, 0, 5), ('money', 0, 40), (NULL, NULL, "
                       "NULL), ('x', NULL, 1)"});
  auto store = PreferenceStore::Open(loose, log);
  EXPECT_TRUE(store->refusal().empty());
  EXPECT_EQ(store->GetInt("money"), 40);
  EXPECT_EQ(store->GetInt("x", 2), 2);
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "2 row(s) without a key"));

  // A table of another shape is not this game's save: kept aside like a damaged one.
  const fs::path other = dir.path / "other.db";
  WriteRawSave(other, {"CREATE TABLE prefs (name TEXT, score INTEGER)",
                       "INSERT INTO prefs VALUES ('a', 1)"});
  store = PreferenceStore::Open(other, log);
  EXPECT_TRUE(store->refusal().empty());
  EXPECT_TRUE(store->values().empty());
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "another shape"));
}

TEST(PreferenceStore, OnlyChangedValuesAreWrittenThroughTheWriteAheadLog) {
  TempDir dir;
  engine::Log log;
  const fs::path file = dir.path / "save.db";
  auto store = PreferenceStore::Open(file, log);
  store->SetInt("money", 5);
  store->SetFloat("volume", 0.5f);
  store->SetString("name", "a");
  ASSERT_TRUE(store->Save());
  store->SetInt("money", 5);
  store->SetFloat("volume", 0.5f);
  store->SetString("name", "a");
  EXPECT_FALSE(store->HasUnsavedChanges());
  store->SetFloat("volume", 0.25f);
  EXPECT_TRUE(store->HasUnsavedChanges());
  ASSERT_TRUE(store->Save());

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &stmt, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "wal");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
}

// A browser copies the save to its lasting storage on this hook: it must hear of every write
// that reached the file, and of nothing that did not.
TEST(PreferenceStore, TheSavedHookHearsOfEveryWriteThatReachedTheFileAndNoOther) {
  TempDir dir;
  engine::Log log;
  int heard = 0;
  auto store = PreferenceStore::Open(dir.path / "save.db", log);
  store->onSaved = [&heard] { ++heard; };
  store->SetInt("money", 5);
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(heard, 1);
  ASSERT_TRUE(store->Save());  // nothing changed: nothing written
  store->DeleteKey("money");
  ASSERT_TRUE(store->Save());
  EXPECT_EQ(heard, 2);

  const fs::path folder = dir.path / "folder.db";
  fs::create_directories(folder);
  auto refused = PreferenceStore::Open(folder, log);
  refused->onSaved = [&heard] { ++heard; };
  refused->SetInt("money", 5);
  EXPECT_FALSE(refused->Save());
  EXPECT_EQ(heard, 2);
}

TEST(ResourceStore, LoadsByNameAndRefusesPathsThatLeaveTheDataDirectory) {
  TempDir dir;
  fs::create_directories(dir.path / "data" / "Localization");
  std::ofstream(dir.path / "data" / "Localization" / "English.txt") << "key,text\n";
  std::ofstream(dir.path / "secret.txt") << "outside";
  fs::create_symlink(dir.path / "secret.txt", dir.path / "data" / "link.txt");
  engine::ResourceStore store(dir.path / "data");
  EXPECT_EQ(store.LoadText("Localization/English"), "key,text\n");
  for (const char* bad :
       {"../secret", "/etc/passwd", "Localization/../../secret", "link", "", "a\\b"})
    EXPECT_FALSE(store.LoadText(bad).has_value()) << bad;
}

TEST(ResourceStore, ReadsThroughTheFrontEndsFileSourceAndKeepsBadNamesFromIt) {
  auto files = std::make_shared<testsupport::MemoryFileSource>();
  files->files = {{"Localization/English.txt", "key,text\n"},
                  {"Localization/Russian.txt", "ключ,текст\n"},
                  {"locations.json", "[]"},
                  {"Fonts/face.ttc", std::string("\0\1bytes", 7)}};
  engine::ResourceStore store(files);
  EXPECT_EQ(store.LoadText("Localization/Russian"), "ключ,текст\n");
  EXPECT_EQ(store.LoadText("locations"), "[]");
  EXPECT_EQ(store.LoadBytes("Fonts/face.ttc")->size(), 7u);
  EXPECT_FALSE(store.LoadText("Localization/German"));
  EXPECT_EQ(store.List("Localization"), (std::vector<std::string>{"English.txt", "Russian.txt"}));

  files->asked.clear();
  for (const char* bad : {"../secret", "/etc/passwd", "Fonts/../../x", "", "a\\b"}) {
    EXPECT_FALSE(store.LoadText(bad)) << bad;
    EXPECT_FALSE(store.LoadBytes(bad)) << bad;
  }
  EXPECT_TRUE(store.List("../").empty());
  EXPECT_TRUE(files->asked.empty()) << files->asked.front();
}

}  // namespace

TEST(DataFields, AnyJsonTypeInAnyFieldKeepsTheDefaultWithAWarning) {
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const auto record = nlohmann::json::parse(
      R"({"i": 7, "big": 4294967301, "neg": -2147483649, "u": 18446744073709551615,
      "f": 2.5, "b": true, "s": "text", "null": null, "list": [1], "obj": {"a": 1}, "huge": 1e300, "fi": 3})");
  const engine::DataFields fields(record, log, "asset record 0");
  struct Reads {
    int i = -1;
    float f = -1;
    bool b = false;
    std::string s = "default";
  };
  Reads good;
  fields.Read("i", good.i);
  fields.Read("f", good.f);
  fields.Read("b", good.b);
  fields.Read("s", good.s);
  EXPECT_EQ(good.i, 7);
  EXPECT_EQ(good.f, 2.5f);
  EXPECT_TRUE(good.b);
  EXPECT_EQ(good.s, "text");
  float fromInt = 0;
  fields.Read("fi", fromInt);
  EXPECT_EQ(fromInt, 3.f);
  EXPECT_EQ(cap->Count(engine::LogLevel::Warning), 0u);

  for (const char* key :
       {"big", "neg", "u", "f", "b", "s", "null", "list", "obj", "huge", "missing"}) {
    SCOPED_TRACE(key);
    Reads r;
    fields.Read(key, r.i);
    const bool number = std::string("big neg u f huge").find(key) != std::string::npos;
    if (!number) fields.Read(key, r.f);  // any number in range is a float
    if (std::string(key) != "b") fields.Read(key, r.b);
    if (std::string(key) != "s") fields.Read(key, r.s);
    EXPECT_EQ(r.i, -1);
    EXPECT_EQ(r.f, -1);
    EXPECT_FALSE(r.b);
    EXPECT_EQ(r.s, "default");
    EXPECT_EQ(cap->Contains(engine::LogLevel::Warning, std::string("field '") + key + "'"),
              std::string(key) != "missing");
  }
  float huge = 1;
  fields.Read("huge", huge);
  EXPECT_EQ(huge, 1.f);
  // A record that is not an object has no fields at all.
  const nlohmann::json number(5);
  const engine::DataFields none(number, log, "asset record 1");
  int untouched = 4;
  none.Read("i", untouched);
  EXPECT_EQ(untouched, 4);
}
