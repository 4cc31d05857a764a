#pragma once
// The frame just drawn, read back from the GL back buffer and written as a PNG.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace app {

class Screenshot {
 public:
  // Reads width x height pixels of the current framebuffer (call before the swap). Rows come
  // out top first, RGB.
  static Screenshot Capture(int width, int height);

  // False with a message when the file cannot be written.
  bool WritePng(const std::filesystem::path& path, std::string* error) const;

  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3
};

}  // namespace app
