#include "app/Screenshot.h"

#include <GL/glew.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

namespace app {

Screenshot Screenshot::Capture(int width, int height) {
  Screenshot shot;
  shot.width = std::max(0, width);
  shot.height = std::max(0, height);
  const auto row = static_cast<std::size_t>(shot.width) * 3;
  std::vector<std::uint8_t> raw(row * static_cast<std::size_t>(shot.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGB, GL_UNSIGNED_BYTE, raw.data());
  // GL counts rows from the bottom; pictures from the top.
  shot.rgb.resize(raw.size());
  for (int y = 0; y < shot.height; ++y)
    std::memcpy(shot.rgb.data() + static_cast<std::size_t>(y) * row,
                raw.data() + static_cast<std::size_t>(shot.height - 1 - y) * row, row);
  return shot;
}

bool Screenshot::WritePng(const std::filesystem::path& path, std::string* error) const {
  if (width <= 0 || height <= 0) {
    if (error) *error = "nothing was drawn";
    return false;
  }
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    if (error) *error = "cannot write '" + path.string() + "'";
    return false;
  }
  return true;
}

}  // namespace app
