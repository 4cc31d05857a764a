#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"

using engine::DesktopUrlOpener;
using engine::Engine;
using engine::LogLevel;
using engine::UrlOpener;

namespace {

struct SpawnRecorder {
  std::vector<std::vector<std::string>> runs;
  int result = 0;
  DesktopUrlOpener::Spawn Spawn() {
    return [this](const std::vector<std::string>& argv) {
      runs.push_back(argv);
      return result;
    };
  }
};

}  // namespace

TEST(UrlOpener, OnlyTheGamesKindsOfLinkAreOpened) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const std::vector<Case> cases{
      {"https://example.com/privacy", true},
      {"http://example.com", true},
      {"HTTPS://example.com", true},
      {"market://details?id=com.studio.fishing", true},
      {"market://search?q=pub:Studio+Games", true},
      {"mailto:support@example.com", true},
      {"", false},  // an unknown package's privacy address
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan#Intent;end", false},
      {"-help", false},
      {"https://", false},
      {"mailto:", false},
      {"example.com", false},
      {"https://example.com/\nrm", false},
  };
  for (const auto& c : cases) {
    Engine e;
    auto cap = std::make_shared<engine::CaptureLogSink>();
    e.log().AddSink(cap);
    SpawnRecorder spawn;
    DesktopUrlOpener opener(e, spawn.Spawn());
    EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
    EXPECT_EQ(spawn.runs.size(), c.allowed ? 1u : 0u) << c.url;
    EXPECT_EQ(cap->Contains(LogLevel::Warning, "Refused to open"), !c.allowed) << c.url;
  }
}

TEST(DesktopUrlOpener, TheLinkIsOneArgumentOfXdgOpenNeverAShellLine) {
  Engine e;
  SpawnRecorder spawn;
  DesktopUrlOpener opener(e, spawn.Spawn());
  const std::string hostile = "https://example.com/share.php?url=x;rm -rf ~&title=$(id)`id`'\"|";
  ASSERT_TRUE(opener.Open(hostile));
  ASSERT_EQ(spawn.runs.size(), 1u);
  EXPECT_EQ(spawn.runs[0], (std::vector<std::string>{"xdg-open", hostile}));
}

TEST(DesktopUrlOpener, StoreLinksOpenTheStoresWebPage) {
  Engine e;
  SpawnRecorder spawn;
  DesktopUrlOpener opener(e, spawn.Spawn());
  opener.Open("market://details?id=com.studio.fishing");
  opener.Open("market://search?q=pub:Studio+Games");
  ASSERT_EQ(spawn.runs.size(), 2u);
  EXPECT_EQ(spawn.runs[0][1], "https://play.google.com/store/apps/details?id=com.studio.fishing");
  EXPECT_EQ(spawn.runs[1][1], "https://play.google.com/store/search?q=pub:Studio+Games");
}

TEST(DesktopUrlOpener, AMissingOpenerIsAWarningNotASuccess) {
  Engine e;
  auto cap = std::make_shared<engine::CaptureLogSink>();
  e.log().AddSink(cap);
  SpawnRecorder spawn;
  spawn.result = ENOENT;
  DesktopUrlOpener opener(e, spawn.Spawn());
  EXPECT_FALSE(opener.Open("https://example.com"));
  EXPECT_TRUE(cap->Contains(LogLevel::Warning, "xdg-open is not installed"));
}

TEST(FakeUrlOpener, KeepsWhatItOpensAndRefusesLikeTheDesktop) {
  Engine e;
  auto fake = std::make_shared<engine::FakeUrlOpener>(e);
  e.SetService<UrlOpener>(fake);
  UrlOpener::Of(e).Open("market://details?id=a.b");
  UrlOpener::Of(e).Open("ftp://example.com/file");
  EXPECT_EQ(fake->opened(), (std::vector<std::string>{"market://details?id=a.b"}));
}
