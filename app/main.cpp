// fishing: the game's executable.

#include <SDL.h>

#include <iostream>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/Version.h"
#include "engine/core/Engine.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::cerr << "fishing: " << parsed.error << "\nTry 'fishing --help'.\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  if (parsed.options.version) {
    std::cout << app::VersionText() << "\n";
    return 0;
  }
  app::Application application(parsed.options);
  if (const std::string& why = application.startupError(); !why.empty()) {
    std::cerr << "fishing: " << why << '\n';
    // A player who started the game from a menu sees no terminal.
    if (!parsed.options.headless)
      SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Fishing", why.c_str(), nullptr);
    return 1;
  }
  if (parsed.options.scene && !application.engine().scenes().HasScene(*parsed.options.scene)) {
    std::cerr << "fishing: there is no scene '" << *parsed.options.scene
              << "'\nTry 'fishing --help'.\n";
    return 2;
  }
  if (parsed.options.headless) return application.RunHeadless(std::cout);
  return application.RunWindowed(std::cout, std::cerr);
}
