// The desktop's downloads through libcurl against a server on the loopback address.

#include "app/platform/CurlFetch.h"
#include "app/platform/CurlGlobal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "support/LoopbackHttpServer.h"

using namespace std::chrono_literals;

namespace {

// Member order matters: destruction runs in reverse, so the downloader goes first, while the
// server, the engine and libcurl's global state still exist.
struct Download {
  app::CurlGlobal curl;
  engine::Engine e;
  testsupport::LoopbackHttpServer server;
  app::CurlLimits limits;
  std::unique_ptr<engine::ThreadedDownloader> downloads;

  Download() {
    // 65536 bytes, which the 102400-byte body in the cases below exceeds.
    limits.maxBytes = 64 * 1024;
    limits.total = 800ms;
    limits.connect = 500ms;
  }
  std::shared_ptr<const engine::DownloadRequest> Get(const std::string& path) {
    // The downloader is made on the first Get, so limits changed before that call still take
    // effect.
    if (!downloads)
      downloads = std::make_unique<engine::ThreadedDownloader>(e, app::MakeCurlFetch(limits));
    auto request = downloads->GetText(server.Url(path));
    // The download runs apart from this thread: wait for it to finish, then give the engine one
    // step before the request is looked at.
    downloads->WaitIdle();
    e.Step(1.0 / 60);
    return request;
  }
};

}  // namespace

TEST(CurlFetch, AnswersFailuresAndLimits) {
  struct Case {
    const char* what;
    // Filled below as status, body, whether the server stalls, and whether it sends a length.
    testsupport::LoopbackHttpServer::Route route;
    bool ok;
    const char* error;
  };
  const std::string big(100 * 1024, 'x');
  const std::vector<Case> cases{
      {"a list", {200, "img;com.a.b;1\n", false, true}, true, ""},
      {"an empty answer", {200, "", false, true}, true, ""},
      {"a missing page", {404, "<html>gone</html>", false, true}, false, "HTTP 404"},
      {"a server error", {500, "oops", false, true}, false, "HTTP 500"},
      {"a body over the size limit", {200, big, false, true}, false, "the download is too large"},
      {"the same without a length", {200, big, false, false}, false, "the download is too large"},
      {"a stalled server", {200, "half of it", true, true}, false, "timed out"},
  };
  for (const Case& c : cases) {
    // A new server, engine and downloader for each case, so no earlier answer or pending transfer
    // carries over.
    Download d;
    d.server.Set("/x", c.route);
    const auto start = std::chrono::steady_clock::now();
    auto r = d.Get("/x");
    ASSERT_TRUE(r->isDone()) << c.what;
    EXPECT_EQ(r->succeeded(), c.ok) << c.what << ": " << r->error();
    if (c.ok) EXPECT_EQ(r->text(), c.route.body) << c.what;
    else EXPECT_EQ(r->error(), c.error) << c.what;
    // The bound is loose on purpose of the 800 ms total: the stalled case has to run into that
    // limit, and 3 s leaves room for a slow machine.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s) << c.what << " kept to the time limit";
  }
}

TEST(CurlFetch, NoServerIsAFailureNotAHang) {
  std::string url;
  {
    // Started only to obtain a port that was free a moment ago; the address outlives the server.
    testsupport::LoopbackHttpServer gone;
    url = gone.Url("/x");
  }  // nobody listens on that port any more
  app::CurlGlobal curl;
  engine::Engine e;
  app::CurlLimits limits;
  limits.total = 800ms;
  engine::ThreadedDownloader downloads(e, app::MakeCurlFetch(limits));
  auto r = downloads.GetText(url);
  downloads.WaitIdle();
  e.Step(1.0 / 60);
  EXPECT_TRUE(r->isDone());
  EXPECT_FALSE(r->succeeded());
  // The wording is left open; the failure only has to carry some message.
  EXPECT_FALSE(r->error().empty());
}

TEST(CurlFetch, GoingAwayStopsADownloadInFlight) {
  app::CurlGlobal curl;
  engine::Engine e;
  testsupport::LoopbackHttpServer server;
  server.Set("/slow", {200, "xxxx", true, true});
  app::CurlLimits limits;
  // Far above the 5 s checked at the end, so a destructor that waited for the time limit would
  // fail the test.
  limits.total = 30s;
  const auto start = std::chrono::steady_clock::now();
  {
    // The scope's end destroys the downloader. The loop before it waits until the server has seen
    // the request, so the download is really under way by then.
    engine::ThreadedDownloader downloads(e, app::MakeCurlFetch(limits));
    downloads.GetText(server.Url("/slow"));
    while (server.requests() == 0) std::this_thread::sleep_for(1ms);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}
