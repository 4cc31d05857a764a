#pragma once
// Opens a link outside the game: a web page, a store page, an e-mail. Only the kinds of link
// the game itself opens are let through (http, https, the store's market: links and mailto);
// anything else, an empty link included, is refused with a warning, since a link may come
// from a downloaded list and must not start arbitrary handlers.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;
class Log;

class UrlOpener {
 public:
  explicit UrlOpener(Log& log) : log_(log) {}
  virtual ~UrlOpener() = default;

  // The engine's service; the desktop one is installed the first time it is asked for.
  static UrlOpener& Of(Engine& engine);

  // False when the link was refused or could not be handed over.
  bool Open(std::string_view url);

  // The scheme is one of the game's and the rest is not empty; no control characters.
  static bool IsAllowed(std::string_view url);

 protected:
  virtual bool Launch(const std::string& url) = 0;
  Log& log() { return log_; }

 private:
  Log& log_;
};

// Keeps the links it was asked to open instead of opening them (refused ones are refused all
// the same): for tests, headless runs and an engine without a front end, where nobody would
// see a browser open. The front end installs the desktop's opener.
class FakeUrlOpener : public UrlOpener {
 public:
  explicit FakeUrlOpener(Engine& engine);

  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  bool Launch(const std::string& url) override;

 private:
  std::vector<std::string> opened_;
};

}  // namespace engine
