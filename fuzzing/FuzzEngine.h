#pragma once
// The engine a fuzz target runs against: made once per process, with nothing logged, and a
// data directory of its own where a target writes the asset it feeds to a loader.

#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace fuzzing {

inline std::filesystem::path DataDir() {
  // Never destroyed, so that the clean-up at exit can still read it.
  static const std::filesystem::path* dir = [] {
    // Memory-backed where there is such a folder: the save target syncs on every commit.
    const std::filesystem::path shm = "/dev/shm";
    const auto base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    auto* d = new std::filesystem::path(base / ("fishing-fuzz-" + std::to_string(getpid())));
    std::filesystem::create_directories(*d / "Localization");
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(DataDir(), ec);
    });
    return d;
  }();
  return *dir;
}

inline engine::Engine& Engine() {
  static engine::Engine* engine = [] {
    engine::Engine::Options options;
    options.dataDir = DataDir();
    return new engine::Engine(std::move(options));  // lives for the process: targets share it
  }();
  return *engine;
}

inline void WriteAsset(const std::string& name, std::string_view text) {
  std::ofstream(DataDir() / name, std::ios::binary | std::ios::trunc) << text;
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
