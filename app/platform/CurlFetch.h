#pragma once
// Downloads for the desktop through libcurl: a library call on the downloader's worker thread,
// never a process or a shell. Only http and https are fetched (redirects included), an error
// page is a failure, and each download is held to a size and a time limit; the downloader
// going away stops a download in flight.

#include <chrono>
#include <cstddef>

#include "engine/platform/Downloader.h"

namespace app {

struct CurlLimits {
  std::size_t maxBytes = 4u << 20;          // 4 MiB: no list or banner picture comes near it
  std::chrono::milliseconds total{10000};   // the whole download
  std::chrono::milliseconds connect{5000};  // reaching the server
  long maxRedirects = 5;
};

engine::ThreadedDownloader::Fetch MakeCurlFetch(CurlLimits limits = {});

}  // namespace app
