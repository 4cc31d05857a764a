#pragma once
// The rect of a UI object, placed inside its parent's rect by anchors, pivot, position and
// size, the way the studio's layouts are authored against a 1280 x 720 canvas.
//
// The anchored position, the z rotation and the scale live in the object's Transform (local
// position x/y, local rotation, local scale), so code and tweens that move or turn a UI object
// through its Transform and code that uses the fields here agree. Reparent UI objects with
// worldPositionStays = false. The sibling order is the Transform's child order: later
// siblings draw over earlier ones and take the pointer first.

#include <array>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectFrame.h"

namespace engine::ui {

class Canvas;

class RectTransform : public Component {
 public:
  // The object's rect transform, added if it has none yet.
  static RectTransform& Of(GameObject& object);

  glm::vec2 anchorMin{0.5f};   // (0.5, 0.5)  lower-left anchor, fraction of the parent rect
  glm::vec2 anchorMax{0.5f};   // (0.5, 0.5)  upper-right anchor
  glm::vec2 pivot{0.5f};       // (0.5, 0.5)  point of the rect the position and rotation use
  glm::vec2 sizeDelta{100.f};  // (100, 100)  size minus the anchors' span

  glm::vec2 anchoredPosition() const;  // pivot relative to the anchors' reference point
  void SetAnchoredPosition(glm::vec2 position);
  float rotation() const;  // degrees about z, counter-clockwise
  void SetRotation(float degrees);
  int siblingIndex() const { return transform().GetSiblingIndex(); }
  void SetSiblingIndex(int index) { transform().SetSiblingIndex(index); }

  // The rect in local space (origin at the pivot), in canvas units.
  Rect rect() const;
  glm::vec2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rect has this size with the current anchors.
  void SetSizeWithCurrentAnchors(glm::vec2 size);

  // Placement on the root canvas and on the screen (pixels, origin bottom-left, y up).
  RectFrame frame() const;
  Rect canvasRect() const;  // bounds of the rect on the canvas
  std::array<glm::vec2, 4> screenCorners() const;
  Rect screenRect() const;  // bounds of the rect on the screen
  glm::vec2 screenCenter() const;
  bool ContainsScreenPoint(glm::vec2 screen) const;
  glm::vec2 ScreenToLocal(glm::vec2 screen) const;

  // The outermost canvas above this object (itself included); null outside any canvas.
  Canvas* rootCanvas() const;

  // The tree walk of the UI: a child's frame from its parent's. An object between UI objects
  // that has no rect transform of its own stretches over its parent's rect.
  static RectFrame ChildFrame(const RectFrame& parent, const GameObject& child);
  // The frame of any object: from its root canvas down, or, outside any canvas, as if its top
  // object were a canvas covering the screen at scale 1.
  static RectFrame FrameOf(const GameObject& object);
};

}  // namespace engine::ui
