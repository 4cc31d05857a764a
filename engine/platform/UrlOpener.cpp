#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/platform/ServiceOrDesktop.h"

namespace engine {

namespace {

std::string LowerScheme(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    const unsigned char c = static_cast<unsigned char>(url[i]);
    const bool valid =
        std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
    if (!valid) return {};
    scheme += static_cast<char>(std::tolower(c));
  }
  return scheme;
}

}  // namespace

UrlOpener& UrlOpener::Of(Engine& engine) {
  return ServiceOrDesktop<UrlOpener, FakeUrlOpener>(engine);
}

bool UrlOpener::IsAllowed(std::string_view url) {
  if (std::any_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
      }))
    return false;
  const std::string scheme = LowerScheme(url);
  std::string_view rest = url.substr(std::min(url.size(), scheme.size() + 1));
  if (scheme == "http" || scheme == "https" || scheme == "market")
    return rest.size() > 2 && rest.substr(0, 2) == "//";
  if (scheme == "mailto") return !rest.empty();
  return false;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsAllowed(url)) {
    log_.Warning("Refused to open \"" + std::string(url) + "\": not a link the game opens");
    return false;
  }
  return Launch(std::string(url));
}

// ---------------------------------------------------------------------------------------------

FakeUrlOpener::FakeUrlOpener(Engine& engine) : UrlOpener(engine.log()) {}

bool FakeUrlOpener::Launch(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace engine
