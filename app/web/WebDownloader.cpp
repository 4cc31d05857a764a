#include "app/web/WebDownloader.h"

#include <emscripten/fetch.h>

#include <cstring>
#include <string>

#include "app/platform/CurlFetch.h"

namespace app {

struct WebDownloader::Flight {
  std::weak_ptr<WebDownloader*> owner;
  std::shared_ptr<engine::DownloadRequest> request;
};

void WebDownloader::Begin(const std::shared_ptr<engine::DownloadRequest>& request) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The desktop's limits, so a list or picture that works there works here.
  attr.timeoutMSecs = static_cast<unsigned long>(CurlLimits{}.total.count());
  attr.userData = new Flight{self_, request};
  attr.onsuccess = &WebDownloader::Landed;
  attr.onerror = &WebDownloader::Landed;
  emscripten_fetch(&attr, request->url().c_str());
}

void WebDownloader::Landed(emscripten_fetch_t* fetch) {
  auto* flight = static_cast<Flight*>(fetch->userData);
  Fetched fetched;
  if (fetch->status < 200 || fetch->status > 299) {
    // Status 0 is the browser's word for a network error or a refused cross-origin answer.
    fetched.error = fetch->status == 0 ? std::string("the download failed (network or refused)")
                                       : "the server answered " + std::to_string(fetch->status);
  } else if (fetch->numBytes > CurlLimits{}.maxBytes) {
    fetched.error =
        "the download is larger than " + std::to_string(CurlLimits{}.maxBytes) + " bytes";
  } else {
    fetched.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  }
  if (auto owner = flight->owner.lock()) (*owner)->Complete(flight->request, std::move(fetched));
  delete flight;
  emscripten_fetch_close(fetch);
}

}  // namespace app
