#pragma once
// The root of a UI tree, drawn over the 3D view and scaled so that layouts authored for a
// 1280 x 720 screen fit any screen: the scale blends the width and height ratios (in log
// space, so that 2x wider and 2x narrower count alike) by matchWidthOrHeight.
//
// Canvases draw in ascending sortOrder, equal orders in creation order; the last drawn is on
// top and takes the pointer first. A canvas below another canvas is an ordinary part of the
// outer tree (its sort order and scale are not used). Waking a canvas makes sure the engine
// has its EventSystem.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectFrame.h"

namespace engine::ui {

class Canvas : public Component {
 public:
  int sortOrder = 0;                             // 0             draw order among canvases
  glm::vec2 referenceResolution{1280.f, 720.f};  // (1280, 720)   the layout's design size
  float matchWidthOrHeight = 0.5f;               // 0.5           0 follows width, 1 height

  // Screen pixels per canvas unit for the current engine.screen().
  float scaleFactor() const;
  // The canvas size in canvas units (the screen divided by the scale).
  glm::vec2 size() const;
  glm::vec2 ScreenToCanvas(glm::vec2 screen) const { return screen / scaleFactor(); }
  glm::vec2 CanvasToScreen(glm::vec2 canvas) const { return canvas * scaleFactor(); }

  bool isRootCanvas() const;
  // The frame of the canvas object itself: the whole screen.
  RectFrame rootFrame() const;

  // Active, enabled root canvases, bottom first.
  static std::vector<Canvas*> RootCanvasesInDrawOrder(Engine& engine);

 protected:
  void Awake() override;
};

}  // namespace engine::ui
