#include "app/DataDirectory.h"

#include <SDL.h>

#ifndef FISHING_INSTALLED_DATA_RELATIVE
#define FISHING_INSTALLED_DATA_RELATIVE "../share/fishing"
#endif

namespace app {

std::filesystem::path DataDirectory::ExecutableDirectory() {
  // SDL asks the system the portable way (/proc/self/exe here, the bundle on phones).
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path dir(base);
  SDL_free(base);
  return dir;
}

bool DataDirectory::Holds(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "Localization" / "English.txt", ec);
}

std::optional<std::filesystem::path> DataDirectory::SourceTree() {
#ifdef FISHING_SOURCE_DATA_DIR
  return std::filesystem::path(FISHING_SOURCE_DATA_DIR);
#else
  return std::nullopt;
#endif
}

DataDirectory::Search DataDirectory::Find(const std::filesystem::path& executableDir,
                                          const std::optional<std::filesystem::path>& sourceTree) {
  Search search;
  std::vector<std::filesystem::path> places;
  if (!executableDir.empty())
    places.push_back((executableDir / FISHING_INSTALLED_DATA_RELATIVE).lexically_normal());
  if (sourceTree) places.push_back(*sourceTree);
  for (const auto& place : places) {
    search.looked.push_back(place);
    if (Holds(place)) {
      search.found = place;
      break;
    }
  }
  return search;
}

std::string DataDirectory::NotFoundMessage(const Search& search) {
  std::string text = "no game data found (looked in ";
  for (std::size_t i = 0; i < search.looked.size(); ++i)
    text += (i ? ", " : "") + search.looked[i].string();
  if (search.looked.empty()) text += "nowhere: the game's own folder is unknown";
  return text + "); give --data DIR";
}

}  // namespace app
