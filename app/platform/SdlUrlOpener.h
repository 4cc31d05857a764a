#pragma once
// Opens links on the desktop with SDL's URL opener: the link goes to SDL as one string and
// never through a shell. The desktop has no store app, so a store (market:) link opens the
// store's web page instead.

#include <string>
#include <string_view>

#include "engine/platform/UrlOpener.h"

namespace app {

class SdlUrlOpener : public engine::UrlOpener {
 public:
  explicit SdlUrlOpener(engine::Engine& engine);

  // The link as a desktop browser understands it.
  static std::string ForDesktop(std::string_view url);

 protected:
  bool Launch(const std::string& url) override;
};

}  // namespace app
