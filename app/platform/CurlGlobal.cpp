#include "app/platform/CurlGlobal.h"

#include <atomic>

#include <curl/curl.h>

namespace app {

namespace {
std::atomic<int> live{0};
}

CurlGlobal::CurlGlobal() {
  ok_ = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (ok_) ++live;
}

CurlGlobal::~CurlGlobal() {
  if (!ok_) return;
  --live;
  curl_global_cleanup();
}

bool CurlGlobal::Ready() { return live.load() > 0; }

}  // namespace app
