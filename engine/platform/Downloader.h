#pragma once
// Downloads of texts and pictures over http(s) (the cross-promotion list and its images).
// Asking returns a request at once; the answer arrives on the main thread at the start of a
// later frame, never inside the call that asked: the request then reads done, and the callback,
// if one was given, runs. A routine can simply wait for it:
//   auto list = Downloader::Of(engine()).GetText(url);
//   co_await WaitUntil{[list] { return list->isDone(); }};
// A picture arrives as the bytes of its file; turning them into an image is the front end's job.
// Links that are not http or https fail without being fetched.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;

class DownloadRequest {
 public:
  enum class Kind { Text, Picture };

  DownloadRequest(std::string url, Kind kind) : url_(std::move(url)), kind_(kind) {}

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  bool isDone() const { return done_; }
  bool succeeded() const { return done_ && error_.empty(); }
  const std::string& error() const { return error_; }  // empty unless it failed
  const std::string& text() const { return body_; }
  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
  }

 private:
  friend class Downloader;
  std::string url_;
  Kind kind_;
  bool done_ = false;
  std::string error_;
  std::string body_;
};

class Downloader {
 public:
  using Done = std::function<void(const DownloadRequest&)>;

  // What a fetch brings back: the body, or an error text (empty on success).
  struct Fetched {
    std::string body;
    std::string error;
  };

  explicit Downloader(Engine& engine);
  virtual ~Downloader() = default;

  // The engine's service; the desktop one is installed the first time it is asked for.
  static Downloader& Of(Engine& engine);

  std::shared_ptr<const DownloadRequest> GetText(std::string url, Done done = {});
  std::shared_ptr<const DownloadRequest> GetPicture(std::string url, Done done = {});

  // http or https with a host; nothing else is fetched.
  static bool IsFetchable(std::string_view url);

 protected:
  // Starts fetching request->url(); the answer is handed back with Complete.
  virtual void Begin(const std::shared_ptr<DownloadRequest>& request) = 0;
  // Safe from any thread; the answer reaches the request at the next frame boundary.
  void Complete(std::shared_ptr<DownloadRequest> request, Fetched fetched);

 private:
  struct Pending {
    std::shared_ptr<DownloadRequest> request;
    Done done;
  };
  struct Answer {
    std::shared_ptr<DownloadRequest> request;
    Fetched fetched;
  };

  std::shared_ptr<const DownloadRequest> Get(std::string url, DownloadRequest::Kind kind,
                                             Done done);
  void Deliver();

  std::vector<Pending> pending_;  // main thread only
  std::mutex answersMutex_;
  std::vector<Answer> answers_;
  std::shared_ptr<char> life_ = std::make_shared<char>();
};

// Fetches one request after another on a worker thread with the fetch it is given (the front
// end gives it the network library's); the game never waits for it. Without a fetch (an engine
// on its own, as in tests) every download fails, saying that downloads are off.
class ThreadedDownloader : public Downloader {
 public:
  // Fetches one URL on the worker thread; cancel is set when the downloader goes away, and a
  // fetch is expected to give up soon after.
  using Fetch = std::function<Fetched(const std::string& url, const std::atomic<bool>& cancel)>;

  explicit ThreadedDownloader(Engine& engine);
  ThreadedDownloader(Engine& engine, Fetch fetch);
  ~ThreadedDownloader() override;

  // Cancels the download in flight and joins the worker; whatever is asked afterwards fails.
  // The end of a run calls it, so that no download thread outlives the window or the network
  // library; the destructor does the same.
  void Stop();

  // Blocks until the worker has fetched everything asked for so far (the answers still reach
  // the game at the next frame boundary). For tests and orderly shutdown.
  void WaitIdle();

 protected:
  void Begin(const std::shared_ptr<DownloadRequest>& request) override;

 private:
  void Work();

  Fetch fetch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::shared_ptr<DownloadRequest>> queue_;
  bool busy_ = false;
  std::atomic<bool> stopping_ = false;
  std::thread worker_;  // started with the first download
};

// For tests: canned answers by URL, given at the next frame boundary. A URL without an answer
// fails; nothing is ever fetched.
class FakeDownloader : public Downloader {
 public:
  explicit FakeDownloader(Engine& engine) : Downloader(engine) {}

  void SetText(std::string url, std::string text);
  void SetPicture(std::string url, std::vector<std::uint8_t> bytes);
  void SetFailure(std::string url, std::string error);

  const std::vector<std::string>& requested() const { return requested_; }

 protected:
  void Begin(const std::shared_ptr<DownloadRequest>& request) override;

 private:
  std::unordered_map<std::string, Fetched> answers_;
  std::vector<std::string> requested_;
};

}  // namespace engine
