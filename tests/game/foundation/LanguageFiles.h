#pragma once
// A throw-away data directory holding language resources, for service and label tests.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/core/Engine.h"

class LanguageFiles {
 public:
  // Language name and resource text.
  explicit LanguageFiles(
      std::initializer_list<std::pair<std::string, std::string>> languages = {}) {
    std::string pattern = (std::filesystem::temp_directory_path() / "foundation-XXXXXX").string();
    root_ = mkdtemp(pattern.data());
    std::filesystem::create_directories(root_ / "Localization");
    for (const auto& [name, text] : languages)
      std::ofstream(root_ / "Localization" / (name + ".txt")) << text;
  }
  ~LanguageFiles() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  LanguageFiles(const LanguageFiles&) = delete;
  LanguageFiles& operator=(const LanguageFiles&) = delete;

  engine::Engine::Options Options() const {
    engine::Engine::Options options;
    options.dataDir = root_;
    return options;
  }

 private:
  std::filesystem::path root_;
};
