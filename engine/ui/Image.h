#pragma once
// A UI image: a named sprite (or a plain colour when the name is empty) over its rect. Hide it
// with SetEnabled(false); filled images show a part of themselves (bars, timers).

#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  std::string sprite;  // ""         resource name; "" is a flat colour
  std::shared_ptr<const Picture>
      picture;  // empty      a decoded picture, drawn over the rect instead of the sprite
  Type type = Type::Simple;                       // Simple
  FillMethod fillMethod = FillMethod::Radial360;  // Radial360
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right,
  // 2 top, 3 left (where the sweep starts).
  int fillOrigin = 0;           // 0
  bool fillClockwise = true;    // true       radial sweep direction
  bool preserveAspect = false;  // false      keep the sprite's aspect

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1

 protected:
  // A horizontal or vertical fill cuts the quad here; a radial fill is left to the renderer,
  // which reads fillMethod, fillOrigin, fillClockwise and fillAmount.
  void PopulateMesh(const Rect& localRect, std::vector<UIVertex>& out) const override;

 private:
  float fillAmount_ = 1.f;
};

}  // namespace engine::ui
