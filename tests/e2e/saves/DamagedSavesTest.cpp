// Damaged saves and damaged data files, each run on the real binary: the game never aborts,
// says the right thing, and moves no file of the player's that was not damaged.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/GameProcess.h"

namespace fs = std::filesystem;
using testsupport::RunGame;

namespace {

struct TempDir {
  fs::path path;
  explicit TempDir(const std::string& name) {
    // The process id keeps parallel runs of the suite (other checkouts too) apart.
    path = fs::temp_directory_path() / ("fishing-damaged-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    // The unreadable case runs the game as another user, who must still reach the folder.
    fs::permissions(path, fs::perms::all);
  }
  ~TempDir() {
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(path, ec))
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
};

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under a folder with its size and a hash of its bytes: what the player has there.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const auto name = fs::relative(entry.path(), dir).string();
    const std::string bytes = entry.is_regular_file() ? Bytes(entry.path()) : "";
    files[name] = entry.is_regular_file() ? std::to_string(bytes.size()) + " bytes, hash " +
                                                std::to_string(std::hash<std::string>{}(bytes))
                                          : "a folder";
  }
  return files;
}

void Sql(const fs::path& file, const std::vector<std::string>& statements) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  for (const auto& sql : statements)
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  sqlite3_close(db);
}

const char* kTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// A save of a few pages, as a player who has played a while has one.
void PlayedSave(const fs::path& file) {
  std::vector<std::string> sql{
      kTable, "INSERT INTO prefs VALUES ('money', 0, 1234), ('playerLevel', 0, 6)"};
  for (int i = 0; i < 300; ++i)
    sql.push_back("INSERT INTO prefs VALUES ('filler" + std::to_string(i) + "', 2, '" +
                  std::string(100, 'f') + "')");
  Sql(file, sql);
}

void Overwrite(const fs::path& file, std::size_t offset, const std::string& bytes) {
  std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f << bytes;
}

struct SaveCase {
  const char* name;
  std::function<void(const fs::path&)> make;  // builds the damaged save at the path
  int exitCode;
  const char* message;  // what the output must say
  bool keptAside;       // the damaged file is kept aside, byte for byte, and a fresh save made
  std::function<void(const nlohmann::json& state)> check = nullptr;
  bool locked = false;  // another program holds the save locked while the game runs
};

// A lock held by this process. Taken after the test has read the file: closing any handle of
// the file in a process drops that process's locks on it.
std::shared_ptr<sqlite3> HoldLocked(const fs::path& file) {
  sqlite3* holder = nullptr;
  EXPECT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  return std::shared_ptr<sqlite3>(holder, [](sqlite3* db) { sqlite3_close(db); });
}

int ProfileInt(const nlohmann::json& state, const char* field) {
  return state["components"]["PlayerData"][field].get<int>();
}

}  // namespace

TEST(DamagedSaves, NeverAbortSayWhyAndMoveOnlyWhatIsDamaged) {
  const bool root = geteuid() == 0;
  const std::vector<SaveCase> cases{
      {"garbage",
       [](const fs::path& f) { std::ofstream(f) << "not a database, just bytes over it"; }, 0,
       "is damaged", true},
      {"truncated",
       [](const fs::path& f) {
         PlayedSave(f);
         fs::resize_file(f, fs::file_size(f) / 2 + 100);
       },
       0, "is damaged", true},
      {"zero-filled",
       [](const fs::path& f) {
         PlayedSave(f);
         const auto size = fs::file_size(f);
         std::ofstream(f, std::ios::binary) << std::string(size, '\0');
       },
       0, "header is all zeros", true},
      {"bit-flipped page headers",
       [](const fs::path& f) {
         PlayedSave(f);
         for (std::size_t page = 1; page < 6; ++page)
           Overwrite(f, page * 4096, "\x7f\xff\x7f\xff\x7f\xff");
       },
       0, "is damaged", true},
      {"locked by another program", [](const fs::path& f) { PlayedSave(f); }, 1, "locked", false,
       nullptr, true},
      {"unreadable",
       [](const fs::path& f) {
         PlayedSave(f);
         fs::permissions(f, fs::perms::none);
       },
       1, "Permission denied", false},
      {"a directory",
       [](const fs::path& f) {
         fs::create_directories(f / "photos");
         std::ofstream(f / "photos" / "keep.txt") << "mine";
       },
       1, "not a regular file", false},
      {"NULL keys",
       [](const fs::path& f) {
         Sql(f, {"CREATE TABLE prefs (key, kind, value)",
                 "INSERT INTO prefs VALUES (NULL, 0, 1), ('money', 0, 40), (NULL, NULL, NULL)"});
       },
       0, "without a key", false,
       [](const nlohmann::json& s) { EXPECT_EQ(s["prefs"]["money"], 40); }},
      {"another table shape",
       [](const fs::path& f) {
         Sql(f, {"CREATE TABLE prefs (name TEXT, score INTEGER)",
                 "INSERT INTO prefs VALUES ('money', 5)"});
       },
       0, "another shape", true},
      {"wrong types",
       [](const fs::path& f) {
         Sql(f, {kTable,
                 "INSERT INTO prefs VALUES ('money', 0, 50), ('playerLevel', 0, 'abc'), "
                 "('playerExp', 0, x'01')"});
       },
       0, "'playerLevel' holds the text 'abc'", false,
       [](const nlohmann::json& s) {
         EXPECT_EQ(ProfileInt(s, "playerLevel"), 1);
         EXPECT_EQ(ProfileInt(s, "gold"), 50);
       }},
      {"huge integers",
       [](const fs::path& f) {
         Sql(f,
             {kTable,
              "INSERT INTO prefs VALUES ('money', 0, 4294967301), ('playerLevel', 0, 2147483648)"});
       },
       0, "'money' holds 4294967301, beyond a 32-bit int", false,
       [](const nlohmann::json& s) {
         EXPECT_EQ(ProfileInt(s, "gold"), 0);
         EXPECT_EQ(ProfileInt(s, "playerLevel"), 1);
       }},
      {"no money",
       [](const fs::path& f) {
         Sql(f, {kTable, "INSERT INTO prefs VALUES ('playerLevel', 0, 7), ('rodsBought3', 0, 1)"});
       },
       0, "no 'money'", false,
       [](const nlohmann::json& s) { EXPECT_EQ(ProfileInt(s, "playerLevel"), 7); }},
      {"invalid UTF-8 text",
       [](const fs::path& f) {
         Sql(f, {kTable,
                 "INSERT INTO prefs VALUES ('money', 0, 9), ('nickname', 2, CAST(x'41ff42' AS "
                 "TEXT))"});
       },
       0, "", false,
       [](const nlohmann::json& s) {
         EXPECT_EQ(s["prefs"]["nickname"],
                   "A\xEF\xBF\xBD"
                   "B");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir(std::to_string(&c - cases.data()));
    const fs::path save = dir.path / "save.db";
    c.make(save);
    const std::string damaged = fs::is_regular_file(save) ? Bytes(save) : "";
    const auto before = Snapshot(dir.path);
    auto held = c.locked ? HoldLocked(save) : nullptr;
    // Root reads any file: the unreadable save is opened by a user the permissions apply to.
    const bool asOther = root && std::string(c.name) == "unreadable";
    const std::string prefix = asOther ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
    const auto run = testsupport::RunCommand(
        prefix + FISHING_BINARY " --headless --frames 3 --state --save " + save.string());
    held.reset();
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Sanitizer"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("runtime error"), std::string::npos) << run.out;
    if (c.exitCode != 0) {
      EXPECT_EQ(Snapshot(dir.path), before);  // nothing moved, nothing written
      continue;
    }
    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir.path))
      if (entry.path().filename().string().starts_with("save.db.corrupt-"))
        aside.push_back(entry.path());
    if (c.keptAside) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(Bytes(aside[0]) == damaged);
    } else {
      EXPECT_TRUE(aside.empty());
    }
    if (c.check) c.check(testsupport::LastJsonLine(run.out));
  }
}

// A disk that refuses the quit's save (here a file-size limit the writes run into): the run
// says the progress is lost and fails, rather than ending as if it had been kept.
TEST(DamagedSaves, ARunWhoseLastSaveCannotBeWrittenSaysSoAndFails) {
  TempDir dir("refused-write");
  const fs::path save = dir.path / "save.db";
  const std::string script = "pref note string " + std::string(200'000, 'n') + "\n";
  // The limit lets the new save be made (a few pages) but not take the long note.
  const auto run = testsupport::RunCommand("trap '' XFSZ; ulimit -f 64; " FISHING_BINARY
                                           " --headless --script - --save " +
                                               save.string(),
                                           script);
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("fishing: the save '" + save.string() + "' could not be written"),
            std::string::npos)
      << run.out;
  // With the disk willing, the same run keeps the note and ends well.
  const auto kept = testsupport::RunGame("--headless --script - --save " + save.string(), script);
  EXPECT_EQ(kept.exitCode, 0) << kept.out;
}

// Hand-edited data files with the wrong JSON types, invalid text and broken format items: the
// game starts, warns, and plays on defaults.
TEST(DamagedData, AnyTypeInAnyFieldStartsTheGameWithAWarning) {
  struct DataCase {
    const char* name;
    const char* file;
    std::string text;
    const char* message;
    const char* scene;
  };
  std::vector<DataCase> cases{
      {"zone fields", "fishzones.json",
       R"({"locations": [{"zones": [{"name": 5, "x": "wide", "z": [3, 13], "species": {"a": 1}},
                                   {"name": "Ok", "x": [-9, 9], "z": [1e300, 13], "species": ["Ruffe", 4]}]}]})",
       "field 'name' is not a text", "game"},
      {"zones not JSON", "fishzones.json", "{\"locations\": [", "not a list of locations", "game"},
      {"location fields", "locations.json",
       R"({"locations": [{"isOpened": 1, "neededPlayerLevel": "3", "maxLevel": 1e40, "rewards": 5},
                         {"rewards": [{"endLevel": "x", "reward": 18446744073709551615}]}, 7]})",
       "field 'isOpened' is not true or false", "Menu"},
      {"achievement fields", "achievements.json",
       R"({"achievements": [{"localizationKeyName": 3, "rewardMoney": "50", "requireActionCount": 99999999999}, null]})",
       "field 'rewardMoney' is not a whole number", "Menu"},
  };
  // Every English text ends in a byte that is not UTF-8, so the texts on screen carry it into
  // the state line.
  std::string english;
  {
    std::ifstream in(fs::path(FISHING_DATA_DIR) / "Localization" / "English.txt", std::ios::binary);
    for (std::string line; std::getline(in, line);) english += line + "\xff\n";
  }
  cases.push_back(
      {"language file not UTF-8", "Localization/English.txt", english, "\xEF\xBF\xBD", "Menu"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir(std::string("data-") + std::to_string(&c - cases.data()));
    fs::copy(FISHING_DATA_DIR, dir.path / "data", fs::copy_options::recursive);
    std::ofstream(dir.path / "data" / c.file, std::ios::binary | std::ios::trunc) << c.text;
    const auto save = dir.path / "save.db";
    const auto run =
        RunGame(std::string("--headless --frames 5 --state --lang English --scene ") + c.scene +
                " --data " + (dir.path / "data").string() + " --save " + save.string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("Sanitizer"), std::string::npos) << run.out;
    EXPECT_EQ(testsupport::LastJsonLine(run.out)["scene"], c.scene);
  }
}
