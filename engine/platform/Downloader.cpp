#include "engine/platform/Downloader.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/StartsWithNoCase.h"
#include "engine/platform/ServiceOrDesktop.h"
#include "engine/platform/PlatformPump.h"

namespace engine {

Downloader::Downloader(Engine& engine) {
  PlatformPump::Of(engine).Add(life_, [this] { Deliver(); });
}

Downloader& Downloader::Of(Engine& engine) {
  return ServiceOrDesktop<Downloader, ThreadedDownloader>(engine);
}

bool Downloader::IsFetchable(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
      }))
    return false;
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")})
    if (StartsWithNoCase(url, scheme))
      return url.size() > scheme.size() && url[scheme.size()] != '/';
  return false;
}

std::shared_ptr<const DownloadRequest> Downloader::GetText(std::string url, Done done) {
  return Get(std::move(url), DownloadRequest::Kind::Text, std::move(done));
}

std::shared_ptr<const DownloadRequest> Downloader::GetPicture(std::string url, Done done) {
  return Get(std::move(url), DownloadRequest::Kind::Picture, std::move(done));
}

std::shared_ptr<const DownloadRequest> Downloader::Get(std::string url, DownloadRequest::Kind kind,
                                                       Done done) {
  auto request = std::make_shared<DownloadRequest>(std::move(url), kind);
  pending_.push_back(Pending{request, std::move(done)});
  if (IsFetchable(request->url())) Begin(request);
  else Complete(request, Fetched{{}, "not an http or https link: \"" + request->url() + "\""});
  return request;
}

void Downloader::Complete(std::shared_ptr<DownloadRequest> request, Fetched fetched) {
  std::lock_guard lock(answersMutex_);
  answers_.push_back(Answer{std::move(request), std::move(fetched)});
}

void Downloader::Deliver() {
  std::vector<Answer> batch;
  {
    std::lock_guard lock(answersMutex_);
    batch.swap(answers_);
  }
  for (auto& answer : batch) {
    DownloadRequest& request = *answer.request;
    request.body_ = std::move(answer.fetched.body);
    request.error_ = std::move(answer.fetched.error);
    // An error page or an empty file is no picture; the front end would fail to decode it.
    if (request.error_.empty() && request.kind_ == DownloadRequest::Kind::Picture &&
        request.body_.empty())
      request.error_ = "the picture is empty";
    if (!request.error_.empty()) request.body_.clear();
    request.done_ = true;

    Done done;
    auto it = std::find_if(pending_.begin(), pending_.end(),
                           [&](const Pending& p) { return p.request == answer.request; });
    if (it != pending_.end()) {
      done = std::move(it->done);
      pending_.erase(it);
    }
    if (done) done(request);
  }
}

// ---------------------------------------------------------------------------------------------

ThreadedDownloader::ThreadedDownloader(Engine& engine) : ThreadedDownloader(engine, {}) {}

ThreadedDownloader::ThreadedDownloader(Engine& engine, Fetch fetch)
    : Downloader(engine),
      fetch_(fetch ? std::move(fetch) : Fetch([](const std::string&, const std::atomic<bool>&) {
        return Fetched{{}, "downloads are off: no network backend is installed"};
      })) {}

ThreadedDownloader::~ThreadedDownloader() { Stop(); }

void ThreadedDownloader::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void ThreadedDownloader::Begin(const std::shared_ptr<DownloadRequest>& request) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      Complete(request, Fetched{{}, "downloads are stopped"});
      return;
    }
    queue_.push_back(request);
    if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
  }
  wake_.notify_one();
}

void ThreadedDownloader::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return (queue_.empty() && !busy_) || stopping_; });
}

void ThreadedDownloader::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) break;
    auto request = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    // The request's fields belong to the main thread; only its URL, which never changes, is read.
    Fetched fetched = fetch_(request->url(), stopping_);
    Complete(std::move(request), std::move(fetched));
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

// ---------------------------------------------------------------------------------------------

void FakeDownloader::SetText(std::string url, std::string text) {
  answers_[std::move(url)] = Fetched{std::move(text), {}};
}

void FakeDownloader::SetPicture(std::string url, std::vector<std::uint8_t> bytes) {
  answers_[std::move(url)] = Fetched{std::string(bytes.begin(), bytes.end()), {}};
}

void FakeDownloader::SetFailure(std::string url, std::string error) {
  answers_[std::move(url)] = Fetched{{}, error.empty() ? "failed" : std::move(error)};
}

void FakeDownloader::Begin(const std::shared_ptr<DownloadRequest>& request) {
  requested_.push_back(request->url());
  auto it = answers_.find(request->url());
  Complete(request,
           it != answers_.end() ? it->second : Fetched{{}, "no answer for " + request->url()});
}

}  // namespace engine
