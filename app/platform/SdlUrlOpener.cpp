#include "app/platform/SdlUrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/StartsWithNoCase.h"

namespace app {

SdlUrlOpener::SdlUrlOpener(engine::Engine& engine) : UrlOpener(engine.log()) {}

std::string SdlUrlOpener::ForDesktop(std::string_view url) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStorePages{{
      {"market://details", "https://play.google.com/store/apps/details"},
      {"market://search", "https://play.google.com/store/search"},
  }};
  for (const auto& [from, to] : kStorePages)
    if (engine::StartsWithNoCase(url, from))
      return std::string(to) + std::string(url.substr(from.size()));
  return std::string(url);
}

bool SdlUrlOpener::Launch(const std::string& url) {
  const std::string target = ForDesktop(url);
  if (SDL_OpenURL(target.c_str()) != 0) {
    log().Warning("Could not open \"" + target + "\": " + SDL_GetError());
    return false;
  }
  log().Info("Opened " + target);
  return true;
}

}  // namespace app
