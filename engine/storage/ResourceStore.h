#pragma once
// Read-only game data, read through the front end's file source. Resources are named by a
// relative path without extension ("Localization/English"); no name may reach outside the
// data.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/FileSource.h"

namespace engine {

class ResourceStore {
 public:
  // Plain files under root; an empty root means no data at all.
  explicit ResourceStore(const std::filesystem::path& root);
  explicit ResourceStore(std::shared_ptr<const FileSource> files);

  const FileSource& files() const { return *files_; }

  // The text of a resource; tries the name as given, then with .txt, .json and .csv.
  std::optional<std::string> LoadText(std::string_view name) const;
  // The bytes of a file named with its extension ("Fonts/wqy-microhei.ttc").
  std::optional<std::string> LoadBytes(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The file names inside a folder of the data ("Localization" -> "English.txt", ...).
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::optional<std::string> FileOf(std::string_view name) const;
  std::shared_ptr<const FileSource> files_;
};

}  // namespace engine
