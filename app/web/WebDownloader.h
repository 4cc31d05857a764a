#pragma once
// Downloads in the browser, through its fetch: the page has no threads and no curl, and the
// browser already does the waiting off the game's thread. Answers reach the game at the next
// frame boundary, as on the desktop, and a download keeps to the desktop's size and time
// limits.

#include <memory>

#include "engine/platform/Downloader.h"

struct emscripten_fetch_t;

namespace app {

class WebDownloader : public engine::Downloader {
 public:
  explicit WebDownloader(engine::Engine& engine) : engine::Downloader(engine) {}

 protected:
  void Begin(const std::shared_ptr<engine::DownloadRequest>& request) override;

 private:
  struct Flight;
  static void Landed(emscripten_fetch_t* fetch);
  // Goes with the downloader: a fetch that lands after it finds no one to tell.
  std::shared_ptr<WebDownloader*> self_ = std::make_shared<WebDownloader*>(this);
};

}  // namespace app
