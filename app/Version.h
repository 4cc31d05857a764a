#pragma once
// The game's version, for --version and bug reports. The build writes the definitions from
// the project's version and the commit it was built from (see cmake/WriteVersion.cmake).

#include <string>
#include <string_view>

namespace app {

std::string_view GameVersion();  // "0.1.0"
std::string_view GameCommit();   // "3f2a9c1d0b7e", empty when not built from git

// "fishing 0.1.0 (commit 3f2a9c1d0b7e)", or without the commit.
inline std::string VersionText() {
  std::string text = "fishing " + std::string(GameVersion());
  if (!GameCommit().empty()) text += " (commit " + std::string(GameCommit()) + ")";
  return text;
}

}  // namespace app
