#pragma once
// What the front end draws of the UI this frame, canvas by canvas, bottom first. The model
// draws nothing itself; the renderer walks these lists after the frame.
//
// Everything is copied out of the scene: a list stays whole and safe to draw after the
// objects it was made from have gone, and drawing it never reaches back into the engine.

#include <array>
#include <memory>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIVertex.h"

namespace engine {
class Engine;
}

namespace engine::ui {

// A text widget's string and the settings that shape its lines.
struct TextLook {
  std::string text;
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1.f;
  bool bestFit = false;
  int resizeTextMinSize = 10, resizeTextMaxSize = 40;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
};

// An image's sprite and fill: what decides the shape drawn over its rect.
struct ImageLook {
  std::string sprite;
  Image::Type type = Image::Type::Simple;
  Image::FillMethod fillMethod = Image::FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  float fillAmount = 1.f;
  std::shared_ptr<const Picture> picture;  // shared, so it stays whole while the list does
};

struct DrawItem {
  std::uint64_t objectId = 0;      // the graphic's object, to tell items apart; never looked up
  std::optional<ImageLook> image;  // set for images
  std::optional<TextLook> text;    // set for texts
  // Set when a selectable widget targets this graphic: its state decides greying and the
  // outline the renderer puts round it.
  std::optional<SelectionState> selection;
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
  std::uint64_t canvasId = 0;  // the root canvas's object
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
