#include "app/PictureTextures.h"

#include "app/GlFunctions.h"

namespace app {

PictureTextures::~PictureTextures() {
  for (auto& [key, entry] : textures_) {
    GLuint t = entry.texture;
    if (t) glDeleteTextures(1, &t);
  }
}

std::uint32_t PictureTextures::TextureOf(
    const std::shared_ptr<const engine::ui::Picture>& picture) {
  if (!picture || picture->width <= 0 || picture->height <= 0) return 0;
  auto it = textures_.find(picture.get());
  // The same address may be a new picture once the old one is gone.
  if (it != textures_.end() && it->second.picture.lock() == picture) return it->second.texture;
  if (it != textures_.end()) {
    GLuint old = it->second.texture;
    if (old) glDeleteTextures(1, &old);
    textures_.erase(it);
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture->width, picture->height, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture->rgba.data());
  textures_[picture.get()] = Entry{picture, texture};
  return texture;
}

void PictureTextures::Collect() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.picture.expired()) {
      GLuint t = it->second.texture;
      if (t) glDeleteTextures(1, &t);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace app
