#pragma once
// Files held in memory, as a phone's asset reader would hand them over: no paths, no disk.
// It records every path asked for, so a test can see what reached the source.

#include <map>
#include <string>
#include <vector>

#include "engine/storage/FileSource.h"

namespace testsupport {

class MemoryFileSource : public engine::FileSource {
 public:
  std::map<std::string, std::string, std::less<>> files;
  mutable std::vector<std::string> asked;

  std::optional<std::string> Read(std::string_view path) const override {
    asked.emplace_back(path);
    const auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool Exists(std::string_view path) const override {
    asked.emplace_back(path);
    return files.find(path) != files.end();
  }
  std::vector<std::string> List(std::string_view folder) const override {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    for (const auto& [path, text] : files)
      if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos)
        names.push_back(path.substr(prefix.size()));
    return names;
  }
  std::string Describe() const override { return "memory"; }
};

}  // namespace testsupport
