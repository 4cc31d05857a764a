#pragma once
// The one walk over the UI that drawing and hit testing share, so that what is drawn on top
// is what the pointer hits: root canvases bottom first, then each tree depth first, an object
// before its children and children in sibling order. Inactive objects and disabled graphics
// are skipped with everything below them.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectFrame.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace engine::ui {

class Canvas;
class Graphic;

struct GraphicVisit {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;   // its root canvas
  RectFrame frame;            // its rect's placement
  CanvasGroup::Effect group;  // what the canvas groups above it add up to
};

struct RaycastHit {
  Graphic* graphic = nullptr;
  GameObject* gameObject = nullptr;
  Canvas* canvas = nullptr;
};

struct ActiveText {
  std::string path;  // "Canvas/Panel/Label"
  std::string text;
  float alpha = 1.f;  // the text's colour alpha times its canvas groups' alpha
};

class UiTree {
 public:
  // Every drawn graphic, bottom first.
  static void Walk(Engine& engine, const std::function<void(const GraphicVisit&)>& visit);
  // Raycast targets under a screen point, top-most first. Graphics inside a canvas group that
  // does not block raycasts are passed over.
  static std::vector<RaycastHit> RaycastAll(Engine& engine, glm::vec2 screen);
  // The first of RaycastAll's hits, found from the top down: the walk stops at the first
  // target under the point instead of gathering every one beneath it.
  static std::optional<RaycastHit> TopMost(Engine& engine, glm::vec2 screen);
  // Every active, enabled text: those on canvases in draw order, then any outside a canvas.
  static std::vector<ActiveText> ActiveTexts(Engine& engine);
};

}  // namespace engine::ui
