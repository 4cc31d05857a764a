#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "engine/platform/ChildProcess.h"

using engine::ChildProcess;

// Small local programs stand in for the opener and the download tool.

TEST(ChildProcess, ArgumentsReachTheProgramUntouchedByAnyShell) {
  const std::string hostile = "a;b $(id) `id` 'q' \"d\" | > /tmp/x &";
  const auto out = ChildProcess::Run({"printf", "%s", hostile});
  EXPECT_EQ(out.spawnError, 0);
  EXPECT_EQ(out.exitCode, 0);
  EXPECT_EQ(out.out, hostile);
}

TEST(ChildProcess, FailuresAreReportedWithTheirErrorText) {
  const auto failed = ChildProcess::Run({"ls", "/no/such/dir/for/fishing"});
  EXPECT_NE(failed.exitCode, 0);
  EXPECT_FALSE(failed.err.empty());
  EXPECT_TRUE(failed.out.empty());

  const auto missing = ChildProcess::Run({"no-such-program-for-fishing"});
  EXPECT_EQ(missing.spawnError, ENOENT);
  EXPECT_EQ(ChildProcess::SpawnDetached({"no-such-program-for-fishing"}), ENOENT);
  EXPECT_FALSE(ChildProcess::IsOnPath("no-such-program-for-fishing"));
  EXPECT_TRUE(ChildProcess::IsOnPath("printf"));
}

TEST(ChildProcess, CancellingOrOverflowingStopsTheProgram) {
  const std::atomic<bool> cancel = true;
  const auto cancelled = ChildProcess::Run({"sleep", "30"}, &cancel);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.exitCode, -1);

  const auto flood = ChildProcess::Run({"cat", "/dev/zero"}, nullptr, 100000);
  EXPECT_TRUE(flood.truncated);
}
