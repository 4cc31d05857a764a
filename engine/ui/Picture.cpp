#include "engine/ui/Picture.h"

#include <climits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_MAX_DIMENSIONS 4096
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine::ui {

std::shared_ptr<const Picture> Picture::Decode(std::span<const std::uint8_t> bytes,
                                               std::string* error) {
  auto fail = [&](std::string why) -> std::shared_ptr<const Picture> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (bytes.empty()) return fail("the picture is empty");
  if (bytes.size() > kLargestFile) return fail("the picture file is too large");
  int w = 0, h = 0, channels = 0;
  const int length = static_cast<int>(bytes.size());
  if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels))
    return fail("not a PNG or JPEG picture");
  if (w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide)
    return fail("the picture is too large");
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
  if (!pixels) return fail(std::string("the picture does not decode: ") + stbi_failure_reason());
  auto picture = std::make_shared<Picture>();
  picture->width = w;
  picture->height = h;
  picture->rgba.assign(pixels,
                       pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4u);
  stbi_image_free(pixels);
  return picture;
}

}  // namespace engine::ui
