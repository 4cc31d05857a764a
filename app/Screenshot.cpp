#include "app/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "app/GlFunctions.h"

namespace app {

Screenshot Screenshot::Capture(int width, int height) {
  Screenshot shot;
  shot.width = std::max(0, width);
  shot.height = std::max(0, height);
  const auto pixels = static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height);
  // RGBA is the one read-back format every ES driver must offer.
  std::vector<std::uint8_t> raw(pixels * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, shot.width, shot.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL counts rows from the bottom; pictures from the top. The window is opaque: alpha goes.
  shot.rgb.resize(pixels * 3);
  const auto columns = static_cast<std::size_t>(shot.width);
  for (int y = 0; y < shot.height; ++y) {
    const std::uint8_t* from =
        raw.data() + static_cast<std::size_t>(shot.height - 1 - y) * columns * 4;
    std::uint8_t* to = shot.rgb.data() + static_cast<std::size_t>(y) * columns * 3;
    for (std::size_t x = 0; x < columns; ++x) std::memcpy(to + x * 3, from + x * 4, 3);
  }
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
