#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Downloader.h"

using engine::DesktopDownloader;
using engine::Downloader;
using engine::DownloadRequest;
using engine::Engine;
using engine::FakeDownloader;

// No test here reaches the network: the fake answers from its table and the desktop one is
// given its own fetch, or a PATH on which there is no curl.

TEST(FakeDownloader, AnswersArriveAtTheNextFrameNotInsideTheCall) {
  Engine e;
  FakeDownloader downloads(e);
  downloads.SetText("https://promo.example/list", "a.png;com.a.b\nc.png,com.c.d,123\n");
  int calls = 0;
  auto list = downloads.GetText("https://promo.example/list", [&](const DownloadRequest& r) {
    ++calls;
    EXPECT_TRUE(r.succeeded());
  });
  EXPECT_FALSE(list->isDone());
  EXPECT_EQ(calls, 0);
  e.Step(1.0 / 60);
  EXPECT_TRUE(list->isDone());
  EXPECT_EQ(list->text(), "a.png;com.a.b\nc.png,com.c.d,123\n");
  e.Step(1.0 / 60);
  EXPECT_EQ(calls, 1);
}

TEST(FakeDownloader, PicturesKeepTheirBytesAndFailuresSayWhy) {
  Engine e;
  FakeDownloader downloads(e);
  const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', 0x00, 0x0d, 0xff};
  downloads.SetPicture("https://promo.example/a.png", png);
  downloads.SetPicture("https://promo.example/empty.png", {});
  downloads.SetFailure("https://promo.example/down", "HTTP 503");
  auto picture = downloads.GetPicture("https://promo.example/a.png");
  auto empty = downloads.GetPicture("https://promo.example/empty.png");
  auto down = downloads.GetText("https://promo.example/down");
  auto unknown = downloads.GetText("https://promo.example/unknown");
  e.Step(1.0 / 60);

  ASSERT_TRUE(picture->succeeded());
  EXPECT_EQ(std::vector<std::uint8_t>(picture->bytes().begin(), picture->bytes().end()), png);
  EXPECT_FALSE(empty->succeeded());
  EXPECT_EQ(down->error(), "HTTP 503");
  EXPECT_TRUE(unknown->isDone());
  EXPECT_FALSE(unknown->succeeded());
}

TEST(Downloader, LinksOtherThanHttpAreNeverFetched) {
  Engine e;
  FakeDownloader downloads(e);
  for (const char* url : {"file:///etc/passwd", "ftp://x/y", "", "https://", "https:///x",
                          "https://a b", "-o/tmp/x"}) {
    auto request = downloads.GetText(url);
    e.Step(1.0 / 60);
    EXPECT_TRUE(request->isDone()) << url;
    EXPECT_FALSE(request->succeeded()) << url;
  }
  EXPECT_TRUE(downloads.requested().empty());
}

TEST(DesktopDownloader, FetchesOnAWorkerAndDeliversOnTheMainThread) {
  Engine e;
  std::atomic<int> fetchedOffMain = 0;
  const auto main = std::this_thread::get_id();
  DesktopDownloader downloads(e, [&](const std::string& url, const std::atomic<bool>&) {
    if (std::this_thread::get_id() != main) ++fetchedOffMain;
    if (url.ends_with("fail")) return Downloader::Fetched{{}, "curl: (6) Could not resolve host"};
    return Downloader::Fetched{"body of " + url, {}};
  });
  std::vector<std::string> order;
  std::thread::id deliveredOn;
  auto record = [&](const DownloadRequest& r) {
    order.push_back(r.url());
    deliveredOn = std::this_thread::get_id();
  };
  auto first = downloads.GetText("https://a.example/list", record);
  auto second = downloads.GetText("https://a.example/fail", record);
  downloads.WaitIdle();
  EXPECT_FALSE(first->isDone());  // nothing reaches the game between frames
  e.Step(1.0 / 60);

  EXPECT_EQ(fetchedOffMain.load(), 2);
  EXPECT_EQ(deliveredOn, main);
  EXPECT_EQ(order, (std::vector<std::string>{"https://a.example/list", "https://a.example/fail"}));
  EXPECT_EQ(first->text(), "body of https://a.example/list");
  EXPECT_EQ(second->error(), "curl: (6) Could not resolve host");
}

TEST(DesktopDownloader, GoingAwayStopsAFetchInFlight) {
  Engine e;
  std::atomic<bool> started = false;
  std::atomic<bool> sawCancel = false;
  {
    DesktopDownloader downloads(e, [&](const std::string&, const std::atomic<bool>& cancel) {
      started = true;
      while (!cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      sawCancel = true;
      return Downloader::Fetched{{}, "cancelled"};
    });
    downloads.GetText("https://slow.example/");
    while (!started) std::this_thread::yield();
  }  // must not hang
  EXPECT_TRUE(sawCancel);
  e.Step(1.0 / 60);  // and nothing is delivered by a downloader that is gone
}

TEST(DesktopDownloader, CurlRunsWithAnArgumentVectorLimitedToHttp) {
  const std::string url = "https://promo.example/list?company=studio&platform=android;id";
  const auto args = DesktopDownloader::CurlArguments(url);
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(args.front(), "curl");
  EXPECT_EQ(args.back(), url);
  auto after = [&](const std::string& option) {
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
      if (args[i] == option) return args[i + 1];
    return std::string("<missing>");
  };
  EXPECT_EQ(after("--proto"), "=https,http");
  EXPECT_EQ(after("--proto-redir"), "=https,http");
  EXPECT_EQ(after("--max-time"), "10");
  EXPECT_NE(std::find(args.begin(), args.end(), "--fail"), args.end());
  // Brackets and braces in a listed URL are characters, not ranges of several requests.
  EXPECT_NE(std::find(args.begin(), args.end(), "--globoff"), args.end());
}

TEST(DesktopDownloader, WithoutCurlADownloadFailsCleanly) {
  const char* saved = getenv("PATH");
  const std::string path = saved ? saved : "";
  const auto empty = std::filesystem::temp_directory_path() / "fishing-no-curl";
  std::filesystem::create_directories(empty);
  setenv("PATH", empty.c_str(), 1);
  const std::atomic<bool> cancel = false;
  const auto fetched = DesktopDownloader::CurlFetch("https://promo.example/list", cancel);
  setenv("PATH", path.c_str(), 1);
  EXPECT_TRUE(fetched.body.empty());
  EXPECT_NE(fetched.error.find("curl is not installed"), std::string::npos) << fetched.error;
}
