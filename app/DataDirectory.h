#pragma once
// Where the game's data is when --data does not say. An installed game keeps it beside its
// binary (<prefix>/bin/fishing, <prefix>/share/fishing), so a copied or relocated install
// still starts; a development build run from its build folder falls back to the source tree.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

class DataDirectory {
 public:
  struct Search {
    std::optional<std::filesystem::path> found;
    std::vector<std::filesystem::path> looked;  // every place tried, in order
  };

  // The first of the places that holds the game's data: beside the binary in executableDir,
  // then sourceTree (the development fallback).
  static Search Find(const std::filesystem::path& executableDir,
                     const std::optional<std::filesystem::path>& sourceTree = SourceTree());
  // The source tree's data/ this binary was built from; nothing in a build without one.
  static std::optional<std::filesystem::path> SourceTree();
  // The folder of the running binary (empty when the system cannot tell).
  static std::filesystem::path ExecutableDirectory();
  // True for a folder that holds the game's data, not just any folder of that name.
  static bool Holds(const std::filesystem::path& dir);
  // "no game data found (looked in A, B); give --data DIR"
  static std::string NotFoundMessage(const Search& search);
};

}  // namespace app
