// The real game, killed with SIGKILL while it saves: the bot plays on one save, and each run
// is killed right after its write-ahead log has been written to, at a random point of the
// save that follows. After every kill the save must pass the integrity check, load, and hold
// money, totals and experience that never went back and agree with each other.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/GameProcess.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Progress {
  long long money = 0, earned = 0, spent = 0, level = 1, exp = 0;
};

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
  return (std::uint32_t(std::uint8_t(bytes[at])) << 24) |
         (std::uint32_t(std::uint8_t(bytes[at + 1])) << 16) |
         (std::uint32_t(std::uint8_t(bytes[at + 2])) << 8) |
         std::uint32_t(std::uint8_t(bytes[at + 3]));
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Whether the kill caught a transaction in flight: frames of the log's current generation on
// disk beyond the last one the shared index had published as committed. Read before anything
// opens the save again, since opening recovers the log.
bool KilledMidTransaction(const fs::path& save) {
  const std::string wal = Bytes(save.string() + "-wal");
  const std::string shm = Bytes(save.string() + "-shm");
  if (wal.size() < 32 || shm.size() < 48) return false;
  const std::uint32_t pageSize = BigEndian(wal, 8);
  const std::uint32_t salt1 = BigEndian(wal, 16), salt2 = BigEndian(wal, 20);
  if (pageSize < 512 || pageSize > 65536) return false;
  std::uint32_t written = 0;
  for (std::size_t at = 32; at + 24 + pageSize <= wal.size(); at += 24 + pageSize) {
    if (BigEndian(wal, at + 8) != salt1 || BigEndian(wal, at + 12) != salt2) break;
    ++written;
  }
  std::uint32_t published = 0;  // the index header's mxFrame, in the machine's byte order
  std::memcpy(&published, shm.data() + 16, sizeof published);
  return written > published;
}

// Integrity and the values, as any reader of the file would find them.
bool ReadSave(const fs::path& save, Progress& out, std::string& problem) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    problem = "cannot open";
    sqlite3_close(db);
    return false;
  }
  bool ok = true;
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr);
  if (sqlite3_step(stmt) != SQLITE_ROW ||
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))) != "ok") {
    problem = "integrity check failed";
    ok = false;
  }
  sqlite3_finalize(stmt);
  auto value = [&](const char* key, long long fallback) {
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ? AND kind = 0", -1, &q, nullptr);
    sqlite3_bind_text(q, 1, key, -1, SQLITE_STATIC);
    long long v = fallback;
    if (sqlite3_step(q) == SQLITE_ROW) v = sqlite3_column_int64(q, 0);
    sqlite3_finalize(q);
    return v;
  };
  out.money = value("money", 0);
  out.earned = value("earnedGoldForAchievement", 0);
  out.spent = value("spendedGoldForAchievement", 0);
  out.level = value("playerLevel", 1);
  out.exp = value("playerExp", 0);
  sqlite3_close(db);
  return ok;
}

pid_t StartGame(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace

TEST(CrashConsistency, KillsDuringSavesNeverLoseOrMixProgress) {
  constexpr int kRounds = 16;
  constexpr auto kRoundLimit = std::chrono::seconds(40);
  const fs::path dir = fs::temp_directory_path() / ("fishing-crash-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path save = dir / "save.db";
  std::mt19937 random(20240305);

  const int watcher = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watcher, 0);
  ASSERT_GE(inotify_add_watch(watcher, dir.c_str(), IN_MODIFY), 0);

  Progress last;
  int midTransaction = 0, killedInSave = 0, statesLost = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    // Straight into a match: the bot lands fish, sells some and finishes tournaments, and every
    // landing, sale and win is a save.
    const pid_t pid =
        StartGame({FISHING_BINARY, "--headless", "--autoplay", "--scene", "game", "--frames",
                   "10000000", "--seed", std::to_string(round + 1), "--save", save.string()});
    ASSERT_GT(pid, 0);
    const int writesBeforeKill = std::uniform_int_distribution<int>(1, 6)(random);
    const int delayMicros = std::uniform_int_distribution<int>(0, 3000)(random);
    int writes = 0;
    const auto deadline = std::chrono::steady_clock::now() + kRoundLimit;
    bool exited = false;
    while (writes < writesBeforeKill && std::chrono::steady_clock::now() < deadline) {
      pollfd p{watcher, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = read(watcher, buffer, sizeof buffer);
        for (ssize_t at = 0; at < n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          if (event->len && std::string(event->name) == "save.db-wal") ++writes;
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
      }
      int status = 0;
      if (waitpid(pid, &status, WNOHANG) == pid) {
        exited = true;
        break;
      }
    }
    ASSERT_FALSE(exited) << "the game stopped by itself";
    if (writes >= writesBeforeKill) {
      ++killedInSave;
      std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (KilledMidTransaction(save)) ++midTransaction;

    Progress now;
    std::string problem;
    const bool sound = ReadSave(save, now, problem);
    const bool wentBack = now.earned < last.earned || now.spent < last.spent ||
                          now.level < last.level || (now.level == last.level && now.exp < last.exp);
    const bool mixed = now.money != now.earned - now.spent;
    if (!sound || wentBack || mixed) ++statesLost;
    EXPECT_TRUE(sound) << problem;
    EXPECT_FALSE(wentBack) << "earned " << last.earned << " -> " << now.earned << ", level/exp "
                           << last.level << "/" << last.exp << " -> " << now.level << "/"
                           << now.exp;
    EXPECT_FALSE(mixed) << "money " << now.money << ", earned " << now.earned << ", spent "
                        << now.spent;
    for (const auto& entry : fs::directory_iterator(dir))
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
          << entry.path();
    last = now;
  }
  close(watcher);

  // The game itself loads what the kills left.
  const auto run = testsupport::RunGame("--headless --frames 1 --state --save " + save.string());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  EXPECT_EQ(testsupport::LastJsonLine(run.out)["prefs"]["money"].get<long long>(), last.money);
  EXPECT_GT(last.earned + last.exp + last.level, 1) << "the bot never saved anything";
  std::cout << "crash consistency: " << kRounds << " rounds, " << killedInSave
            << " killed during a save, " << midTransaction << " mid-transaction, " << statesLost
            << " states lost; money " << last.money << ", level " << last.level << "\n";
  fs::remove_all(dir);
}
