// What one save point costs on this disk: the profile's SaveData as the game does it (the
// write-ahead log, synced at every commit, and only the values that changed), against the way
// saves used to be written (the rollback journal with every key of the profile rewritten),
// measured in the same run on the same profile. Each iteration is one save after a great fish
// (a location's count and an achievement's progress change); the counters give the median and
// the 99th percentile of single saves in milliseconds. Run them together:
//   fishing_bench --benchmark_filter='SaveData|OneDiskSync'
// so that the disk's own sync time, which bounds every durable save, is measured beside them.

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameScenes.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir(const char* name) {
  const fs::path dir = fs::temp_directory_path() /
                       ("fishing-bench-" + std::string(name) + "-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// A profile that has played a while, in the menu, on the given store.
struct Profile {
  explicit Profile(std::unique_ptr<engine::PreferenceStore> prefs) : e(Options(std::move(prefs))) {
    scenes::RegisterGameScenes(e);
    e.scenes().LoadSceneNow("Menu");
    e.Step(1.0 / 60);
    data = PlayerData::instance.get();
    data->AddGold(5000);
    data->SaveData();
  }
  static engine::Engine::Options Options(std::unique_ptr<engine::PreferenceStore> prefs) {
    engine::Engine::Options o;
    o.dataDir = FISHING_SOURCE_DATA_DIR;
    o.prefs = std::move(prefs);
    return o;
  }
  // What a great fish changes before its save point.
  void CatchGreatFish() {
    data->locationInfos[0].countOfGreatFishs += 1;
    if (data->achievementsData && !data->achievementsData->achievements.empty())
      data->achievementsData->achievements[0]->info.value += 1;
  }
  engine::Engine e;
  PlayerData* data = nullptr;
};

void Report(benchmark::State& state, std::vector<double>& ms) {
  std::sort(ms.begin(), ms.end());
  if (ms.empty()) return;
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
}

template <class F>
double Millis(F&& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void BM_SaveData(benchmark::State& state) {
  const fs::path dir = BenchDir("after");
  engine::Log log;
  Profile profile(engine::PreferenceStore::Open(dir / "save.db", log));
  std::vector<double> ms;
  for (auto _ : state) {
    profile.CatchGreatFish();
    ms.push_back(Millis([&] { profile.data->SaveData(); }));
  }
  Report(state, ms);
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond)->Iterations(400);

// The earlier commit: rollback journal, synchronous=FULL, and SaveData rewriting every key of
// the profile (a write marked a key changed even when its value was the same).
void BM_SaveDataRewritingEveryKeyUnderTheRollbackJournal(benchmark::State& state) {
  const fs::path dir = BenchDir("before");
  Profile profile(engine::PreferenceStore::InMemory());
  sqlite3* db = nullptr;
  sqlite3_open((dir / "save.db").c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; "
               "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* put = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)", -1,
                     &put, nullptr);
  std::size_t keys = 0;
  auto saveAll = [&] {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const auto& [key, value] : profile.e.prefs().values()) {
      sqlite3_reset(put);
      sqlite3_bind_text(put, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      sqlite3_bind_int(put, 2, static_cast<int>(value.index()));
      if (const int* i = std::get_if<int>(&value)) sqlite3_bind_int(put, 3, *i);
      else if (const float* f = std::get_if<float>(&value)) sqlite3_bind_double(put, 3, *f);
      else sqlite3_bind_text(put, 3, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_step(put);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    keys = profile.e.prefs().values().size();
  };
  std::vector<double> ms;
  for (auto _ : state) {
    profile.CatchGreatFish();
    ms.push_back(Millis([&] {
      profile.data->SaveData();  // in memory: only gathers the values, as the old save did
      saveAll();
    }));
  }
  sqlite3_finalize(put);
  sqlite3_close(db);
  state.counters["keys"] = static_cast<double>(keys);
  Report(state, ms);
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveDataRewritingEveryKeyUnderTheRollbackJournal)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(400);

// The floor under any durable save: one page written and synced on the same disk. A save
// point that costs about this much is bound by the disk, not by the game.
void BM_OneDiskSync(benchmark::State& state) {
  const fs::path dir = BenchDir("sync");
  const int fd = ::open((dir / "page").c_str(), O_CREAT | O_WRONLY, 0600);
  const std::string page(4096, 'p');
  std::vector<double> ms;
  for (auto _ : state)
    ms.push_back(Millis([&] {
      if (::pwrite(fd, page.data(), page.size(), 0) < 0) state.SkipWithError("write failed");
      ::fdatasync(fd);
    }));
  ::close(fd);
  Report(state, ms);
  fs::remove_all(dir);
}
BENCHMARK(BM_OneDiskSync)->Unit(benchmark::kMillisecond)->Iterations(400);

}  // namespace
