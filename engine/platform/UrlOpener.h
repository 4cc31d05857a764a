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

// Hands the link to the desktop's opener ("xdg-open URL", an argument vector, never a shell).
// The desktop has no store app, so a market: link opens the store's web page instead.
class DesktopUrlOpener : public UrlOpener {
 public:
  // Starts a program from an argument vector without waiting; 0 or an errno value. Tests
  // pass their own to see the arguments without starting anything.
  using Spawn = std::function<int(const std::vector<std::string>& argv)>;

  explicit DesktopUrlOpener(Engine& engine);
  DesktopUrlOpener(Engine& engine, Spawn spawn);

  // The link as a desktop browser understands it.
  static std::string ForDesktop(std::string_view url);

 protected:
  bool Launch(const std::string& url) override;

 private:
  Spawn spawn_;
};

// For tests: keeps the links it was asked to open (refused ones are refused as on the desktop).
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
