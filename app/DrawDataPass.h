#pragma once
// Draws the UI's finished ImGui draw data on the OpenGL ES 3.0 context: the font atlas as the
// one texture, a scissor per command. Ours rather than a library backend, so the UI speaks the
// same dialect as the 3D renderer on every platform.
//
// Flat shapes (panels, buttons, bars: triangles whose corners all sit on the atlas's white
// pixel) go through a program that samples no texture. On a software rasteriser the texture
// read is half of the UI's cost, and those shapes cover far more of the screen than text.

#include <vector>

#include "app/GlFunctions.h"
#include "app/GlProgram.h"

struct ImDrawCmd;
struct ImDrawData;
struct ImDrawList;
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
  // Index ranges of one command, each flat or textured, in drawing order.
  struct Run {
    unsigned first, count;
    bool flat;
  };
  void SplitRuns(const ImDrawList& list, const ImDrawCmd& cmd);

  GlProgram textured_;
  GlProgram flat_;
  std::vector<Run> runs_;
  GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
  GLuint fontTexture_ = 0;
  std::string error_;
};

}  // namespace app
