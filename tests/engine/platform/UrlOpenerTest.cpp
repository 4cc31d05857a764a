#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"

using engine::Engine;
using engine::LogLevel;
using engine::UrlOpener;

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
    engine::FakeUrlOpener opener(e);
    EXPECT_EQ(opener.Open(c.url), c.allowed) << c.url;
    EXPECT_EQ(opener.opened().size(), c.allowed ? 1u : 0u) << c.url;
    EXPECT_EQ(cap->Contains(LogLevel::Warning, "Refused to open"), !c.allowed) << c.url;
  }
}

TEST(FakeUrlOpener, KeepsWhatItOpensAndRefusesLikeTheDesktop) {
  Engine e;
  auto fake = std::make_shared<engine::FakeUrlOpener>(e);
  e.SetService<UrlOpener>(fake);
  UrlOpener::Of(e).Open("market://details?id=a.b");
  UrlOpener::Of(e).Open("ftp://example.com/file");
  EXPECT_EQ(fake->opened(), (std::vector<std::string>{"market://details?id=a.b"}));
}
