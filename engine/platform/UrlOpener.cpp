#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/platform/ChildProcess.h"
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

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

UrlOpener& UrlOpener::Of(Engine& engine) {
  return ServiceOrDesktop<UrlOpener, DesktopUrlOpener>(engine);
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

DesktopUrlOpener::DesktopUrlOpener(Engine& engine) : DesktopUrlOpener(engine, {}) {}

DesktopUrlOpener::DesktopUrlOpener(Engine& engine, Spawn spawn)
    : UrlOpener(engine.log()),
      spawn_(spawn ? std::move(spawn) : Spawn(&ChildProcess::SpawnDetached)) {}

std::string DesktopUrlOpener::ForDesktop(std::string_view url) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kStorePages{{
      {"market://details", "https://play.google.com/store/apps/details"},
      {"market://search", "https://play.google.com/store/search"},
  }};
  for (const auto& [from, to] : kStorePages)
    if (StartsWith(url, from)) return std::string(to) + std::string(url.substr(from.size()));
  return std::string(url);
}

bool DesktopUrlOpener::Launch(const std::string& url) {
  const std::string target = ForDesktop(url);
  const int error = spawn_({"xdg-open", target});
  if (error != 0) {
    log().Warning("Could not open \"" + target + "\": xdg-open " +
                  (error == ENOENT ? std::string("is not installed") : std::strerror(error)));
    return false;
  }
  log().Info("Opened " + target);
  return true;
}

// ---------------------------------------------------------------------------------------------

FakeUrlOpener::FakeUrlOpener(Engine& engine) : UrlOpener(engine.log()) {}

bool FakeUrlOpener::Launch(const std::string& url) {
  opened_.push_back(url);
  return true;
}

}  // namespace engine
