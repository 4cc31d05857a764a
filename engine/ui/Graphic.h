#pragma once
// Base of everything a canvas draws (images, texts). A graphic is drawn in the order of the
// UI tree and, when it is a raycast target, is what the pointer hits.

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIVertex.h"

namespace engine::ui {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  bool raycastTarget = true;  // true (false for texts)  the pointer can hit this graphic

  RectTransform& rectTransform() const;
  Canvas* canvas() const;  // the root canvas; null outside any canvas

  // The colour a button or toggle puts over its target graphic for its visual state.
  const Color& stateTint() const { return stateTint_; }
  void SetStateTint(const Color& tint) { stateTint_ = tint; }

  // The vertices to draw for localRect (local space, origin at the pivot), after the mesh
  // modifiers on the object have had their say. Colours here are the graphic's own colour;
  // tint and group alpha are applied by the draw list.
  std::vector<UIVertex> BuildMesh(const Rect& localRect) const;

 protected:
  void Awake() override;
  // A quad over the rect; images with a linear fill cut it.
  virtual void PopulateMesh(const Rect& localRect, std::vector<UIVertex>& out) const;

 private:
  Color color_ = colors::white;
  Color stateTint_ = colors::white;
};

}  // namespace engine::ui
