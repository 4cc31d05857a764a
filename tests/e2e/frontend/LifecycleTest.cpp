// A phone's life cycle through the window's own event queue: sent to the background the game
// stops and saves before the event returns, so a kill right after loses nothing; it comes
// back as it was; a lost GL context is rebuilt and the game still draws.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "game/profile/PlayerData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

bool HaveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

std::vector<std::string> LogOf(const nlohmann::json& state) {
  std::vector<std::string> lines;
  for (const auto& line : state["log"]) lines.push_back(line.get<std::string>());
  return lines;
}

std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& part) {
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find(part) != std::string::npos) return i;
  return lines.size();
}

}  // namespace

TEST(Lifecycle, TheBackgroundEventSavesTheProfileSoAKillRightAfterLosesNothing) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs a display (./test gives it a virtual one)";
  testsupport::TempDir dir;
  const std::string save = (dir.path / "save.db").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The game in a window, with progress only in memory: a level opened at the lake that no
    // save point has written yet. The background event comes through SDL's queue on frame 10,
    // and the process dies the moment the front end has handled it, as a phone may kill it.
    const auto parsed = app::ParseCommandLine(
        {"--save", save, "--frames", "600", "--app-event", "background@10", "--lang", "English"});
    if (!parsed.error.empty()) _exit(3);
    app::Application application(parsed.options);
    PlayerData* profile = PlayerData::instance.get();
    if (!profile || profile->locationInfos.empty()) _exit(4);
    profile->locationInfos[0].maxLevel = 6;
    application.afterLifecycleEvent = [](app::AppLifecycle::Event e) {
      if (e == app::AppLifecycle::Event::kBackground) raise(SIGKILL);
    };
    std::ostringstream out, err;
    application.RunWindowed(out, err);
    _exit(5);  // the background never came
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  const auto again = testsupport::RunGame("--headless --frames 1 --state --save " + save);
  ASSERT_EQ(again.exitCode, 0) << again.out;
  EXPECT_EQ(testsupport::LastJsonLine(again.out)["prefs"].value("locationInfos0maxLevel", 0), 6)
      << again.out;
}

TEST(Lifecycle, BackgroundForegroundLowMemoryAndALostContextKeepTheGameGoing) {
  if (!HaveDisplay()) GTEST_SKIP() << "needs a display (./test gives it a virtual one)";
  testsupport::TempDir dir;
  // The game scene: the one with meshes on the GPU.
  const std::string common =
      "--scene game --lang English --state --save " + (dir.path / "save.db").string();
  const auto plain = testsupport::RunGame("--bench-frames 60 " + common);
  ASSERT_EQ(plain.exitCode, 0) << plain.out;
  const auto cycled = testsupport::RunGame(
      "--bench-frames 60 --app-event low-memory@10 --app-event context-lost@20 "
      "--app-event background@30 --app-event background@31 --app-event foreground@40 " +
      common);
  ASSERT_EQ(cycled.exitCode, 0) << cycled.out;

  const auto lines = LogOf(testsupport::LastJsonLine(cycled.out));
  const std::size_t low = IndexOf(lines, "Low on memory"), lost = IndexOf(lines, "context lost");
  const std::size_t away = IndexOf(lines, "In the background"), back = IndexOf(lines, "foreground");
  EXPECT_LT(low, lost);
  EXPECT_LT(lost, away);
  EXPECT_LT(away, back);
  ASSERT_LT(back, lines.size()) << cycled.out;
  // The "will enter" and "did enter" pair a phone sends is one pause, not two.
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("In the background") != std::string::npos;
                          }),
            1);

  // Every mesh went to the GPU again after the low memory and after the lost context.
  auto uploads = [](const std::string& out) {
    const std::size_t at = out.find(" uploads");
    const std::size_t from = out.rfind(' ', at - 1) + 1;
    return std::stoll(out.substr(from, at - from));
  };
  auto cached = [](const std::string& out) {
    const std::size_t at = out.find(" meshes on the GPU");
    const std::size_t from = out.rfind(' ', at - 1) + 1;
    return std::stoll(out.substr(from, at - from));
  };
  EXPECT_GT(uploads(cycled.out), uploads(plain.out) + cached(plain.out)) << cycled.out << plain.out;
  EXPECT_EQ(cached(cycled.out), cached(plain.out));
  // A failure that comes once under load is only understood with what both runs said.
  if (HasFailure()) ADD_FAILURE() << "plain run:\n" << plain.out << "\ncycled run:\n" << cycled.out;

  // Terminating saves and ends the run cleanly, before the frames run out.
  const auto ended = testsupport::RunGame("--frames 600 --app-event terminating@5 " + common);
  EXPECT_EQ(ended.exitCode, 0) << ended.out;
  EXPECT_LT(IndexOf(LogOf(testsupport::LastJsonLine(ended.out)), "Terminated by the system"),
            LogOf(testsupport::LastJsonLine(ended.out)).size());
}

TEST(Lifecycle, AppEventsAreWindowOptionsWithKnownNames) {
  for (const char* bad : {"--app-event sleep@3", "--app-event background",
                          "--app-event background@x", "--headless --app-event background@3"}) {
    const auto r = testsupport::RunGame(bad);
    EXPECT_EQ(r.exitCode, 2) << bad;
    EXPECT_NE(r.out.find("fishing: "), std::string::npos) << bad << r.out;
  }
}
