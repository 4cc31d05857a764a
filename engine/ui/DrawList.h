#pragma once
// What the front end draws of the UI this frame, canvas by canvas, bottom first. The model
// draws nothing itself; the renderer walks these lists after the frame.
//
// Pointers into the scene are valid until the next Engine::Step.

#include <array>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class Canvas;
class Graphic;
class Image;
class Text;

struct DrawItem {
  const Graphic* graphic = nullptr;
  const Image* image = nullptr;  // set for images: sprite, type, fill settings
  const Text* text = nullptr;    // set for texts: string, size, style, alignment, wrapping
  // The rect on screen: bottom-left, top-left, top-right, bottom-right.
  std::array<glm::vec2, 4> corners{};
  Rect screenRect;              // bounds of the corners
  float rotation = 0.f;         // degrees, counter-clockwise
  float scale = 1.f;            // screen pixels per canvas unit (font sizes are in units)
  Color color = colors::white;  // colour x state tint, alpha x canvas groups
  float groupAlpha = 1.f;       // the canvas groups' part of color.a
  // Screen-space vertices with final colours: the quad (or the part a linear fill keeps)
  // after mesh modifiers. Texts lay out their glyphs inside corners, coloured by these.
  std::vector<UIVertex> vertices;
};

struct CanvasDrawList {
  const Canvas* canvas = nullptr;
  int sortOrder = 0;
  float scaleFactor = 1.f;
  std::vector<DrawItem> items;  // bottom first
};

class DrawList {
 public:
  // Lays the UI out, then lists every drawn graphic.
  static std::vector<CanvasDrawList> Build(Engine& engine);
};

}  // namespace engine::ui
