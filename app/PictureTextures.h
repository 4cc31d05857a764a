#pragma once
// The GL textures of the decoded pictures the UI shows (downloaded banners), made on first
// draw and let go once nothing holds the picture any more.

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/ui/Picture.h"

namespace app {

class PictureTextures {
 public:
  PictureTextures() = default;
  PictureTextures(const PictureTextures&) = delete;
  PictureTextures& operator=(const PictureTextures&) = delete;
  ~PictureTextures();

  // The texture name of picture (0 when GL refuses it).
  std::uint32_t TextureOf(const std::shared_ptr<const engine::ui::Picture>& picture);
  // Deletes the textures of pictures that are gone; once a frame.
  void Collect();

 private:
  struct Entry {
    std::weak_ptr<const engine::ui::Picture> picture;
    std::uint32_t texture = 0;
  };
  std::unordered_map<const engine::ui::Picture*, Entry> textures_;
};

}  // namespace app
