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

using engine::Downloader;
using engine::DownloadRequest;
using engine::Engine;
using engine::FakeDownloader;
using engine::ThreadedDownloader;

// No test here reaches the network: the fake answers from its table and the threaded one is
// given its own fetch.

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

TEST(ThreadedDownloader, FetchesOnAWorkerAndDeliversOnTheMainThread) {
  Engine e;
  std::atomic<int> fetchedOffMain = 0;
  const auto main = std::this_thread::get_id();
  ThreadedDownloader downloads(e, [&](const std::string& url, const std::atomic<bool>&) {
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

TEST(ThreadedDownloader, GoingAwayStopsAFetchInFlight) {
  Engine e;
  std::atomic<bool> started = false;
  std::atomic<bool> sawCancel = false;
  {
    ThreadedDownloader downloads(e, [&](const std::string&, const std::atomic<bool>& cancel) {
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

TEST(ThreadedDownloader, StoppedItJoinsItsWorkerAndFailsWhatIsAskedLater) {
  Engine e;
  std::atomic<bool> started = false;
  ThreadedDownloader downloads(e, [&](const std::string&, const std::atomic<bool>& cancel) {
    started = true;
    while (!cancel) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return Downloader::Fetched{{}, "cancelled"};
  });
  auto inFlight = downloads.GetText("https://slow.example/");
  while (!started) std::this_thread::yield();
  downloads.Stop();  // must not hang
  auto late = downloads.GetText("https://late.example/");
  e.Step(1.0 / 60);
  EXPECT_EQ(inFlight->error(), "cancelled");
  EXPECT_EQ(late->error(), "downloads are stopped");
}
