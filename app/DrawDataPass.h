#pragma once
// Draws the UI's finished ImGui draw data on the OpenGL ES 3.0 context: one program, one
// vertex array, the font atlas as the one texture, a scissor per command. Ours rather than a
// library backend, so the UI speaks the same dialect as the 3D renderer on every platform.

#include "app/GlFunctions.h"

struct ImDrawData;
struct ImFontAtlas;

namespace app {

class DrawDataPass {
 public:
  DrawDataPass() = default;
  ~DrawDataPass();
  DrawDataPass(const DrawDataPass&) = delete;
  DrawDataPass& operator=(const DrawDataPass&) = delete;

  // With the context current; false with error() set when the program does not build.
  bool Init();
  const std::string& error() const { return error_; }
  // Uploads the atlas's pixels and tells the atlas its texture (again after every rebuild).
  void UploadFonts(ImFontAtlas& atlas);
  // Into a framebuffer of width x height pixels.
  void Render(const ImDrawData& data, int width, int height);

 private:
  GLuint program_ = 0;
  GLint projection_ = -1;
  GLint texture_ = -1;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLuint fontTexture_ = 0;
  std::string error_;
};

}  // namespace app
