#include "app/platform/CurlFetch.h"

#include <atomic>
#include <string>

#include <curl/curl.h>

#include "app/platform/CurlGlobal.h"

namespace app {

namespace {

struct Transfer {
  std::string body;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  const std::atomic<bool>* cancel = nullptr;
};

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  // A server that sends no length (or lies about it) is stopped here, not trusted.
  if (t->body.size() + n > t->maxBytes) {
    t->tooLarge = true;
    return 0;
  }
  t->body.append(data, n);
  return n;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* t = static_cast<const Transfer*>(user);
  return t->cancel && t->cancel->load() ? 1 : 0;
}

}  // namespace

engine::ThreadedDownloader::Fetch MakeCurlFetch(CurlLimits limits) {
  return [limits](const std::string& url, const std::atomic<bool>& cancel) {
    using Fetched = engine::Downloader::Fetched;
    if (!CurlGlobal::Ready()) return Fetched{{}, "the network library is not set up"};
    CURL* curl = curl_easy_init();
    if (!curl) return Fetched{{}, "the network library could not start"};
    Transfer t;
    t.maxBytes = limits.maxBytes;
    t.cancel = &cancel;
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connect.count()));
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "fishing");
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code == CURLE_OK) return Fetched{std::move(t.body), {}};
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
      return Fetched{{}, "the download is too large"};
    if (code == CURLE_ABORTED_BY_CALLBACK) return Fetched{{}, "cancelled"};
    if (code == CURLE_HTTP_RETURNED_ERROR) return Fetched{{}, "HTTP " + std::to_string(status)};
    if (code == CURLE_OPERATION_TIMEDOUT) return Fetched{{}, "timed out"};
    return Fetched{{}, error[0] ? std::string(error) : std::string(curl_easy_strerror(code))};
  };
}

}  // namespace app
