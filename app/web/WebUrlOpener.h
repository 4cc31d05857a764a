#pragma once
// Links in the browser: a new tab through window.open, without handing the opened page a way
// back to the game's. The same links as on the desktop are let through (UrlOpener checks).

#include "engine/platform/UrlOpener.h"

namespace app {

class WebUrlOpener : public engine::UrlOpener {
 public:
  using engine::UrlOpener::UrlOpener;

 protected:
  bool Launch(const std::string& url) override;
};

}  // namespace app
