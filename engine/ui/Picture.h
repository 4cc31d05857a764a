#pragma once
// A picture decoded from the bytes of a PNG or JPEG file (a downloaded banner): RGBA pixels,
// rows from the top. Decoding refuses what a banner never is: a file over 16 MiB, a picture
// over 4096 pixels a side, or anything that is not a whole PNG or JPEG.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::ui {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  static constexpr int kLargestSide = 4096;
  static constexpr std::size_t kLargestFile = 16u << 20;

  // Null, with the reason in *error, when the bytes are no picture.
  static std::shared_ptr<const Picture> Decode(std::span<const std::uint8_t> bytes,
                                               std::string* error = nullptr);
};

}  // namespace engine::ui
