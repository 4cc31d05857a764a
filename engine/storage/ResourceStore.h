#pragma once
// Read-only game data under one directory. Resources are named by a relative path without
// extension ("Localization/English"); no name may reach outside the data directory.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  void SetRoot(std::filesystem::path root);

  // The text of a resource; tries the name as given, then with .txt, .json and .csv.
  std::optional<std::string> LoadText(std::string_view name) const;
  bool Exists(std::string_view name) const;
  // The file behind a resource name, or nothing for a name that is unsafe or absent.
  std::optional<std::filesystem::path> Resolve(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
