#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/ResourceStore.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() / ("fishing-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

}  // namespace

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

TEST(PreferenceStore, ACorruptFileIsMovedAsideAndTheGameStartsEmpty) {
  TempDir dir;
  engine::Log log;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  log.AddSink(cap);
  const fs::path file = dir.path / "save.db";
  std::ofstream(file) << "this is not a database, just some bytes that got written over it";
  auto store = PreferenceStore::Open(file, log);
  EXPECT_TRUE(store->values().empty());
  EXPECT_TRUE(fs::exists(dir.path / "save.db.corrupt"));
  EXPECT_TRUE(cap->Contains(engine::LogLevel::Warning, "moved aside"));
  store->SetInt("money", 3);
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(PreferenceStore::Open(file, log)->GetInt("money"), 3);
}

TEST(ResourceStore, LoadsByNameAndRefusesPathsThatLeaveTheDataDirectory) {
  TempDir dir;
  fs::create_directories(dir.path / "data" / "Localization");
  std::ofstream(dir.path / "data" / "Localization" / "English.txt") << "key,text\n";
  std::ofstream(dir.path / "secret.txt") << "outside";
  fs::create_symlink(dir.path / "secret.txt", dir.path / "data" / "link.txt");
  engine::ResourceStore store(dir.path / "data");
  EXPECT_EQ(store.LoadText("Localization/English"), "key,text\n");
  for (const char* bad : {"../secret", "/etc/passwd", "Localization/../../secret", "link", "", "a\\b"})
    EXPECT_FALSE(store.LoadText(bad).has_value()) << bad;
}
