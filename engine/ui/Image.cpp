#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::PopulateMesh(const Rect& r, std::vector<UIVertex>& out) const {
  const bool linear = fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
  if (type != Type::Filled || !linear) {
    Graphic::PopulateMesh(r, out);
    return;
  }
  // The part kept, as fractions of the rect (u along x, v along y).
  float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  if (fillMethod == FillMethod::Horizontal) {
    if (fillOrigin == 1) u0 = 1 - fillAmount_;
    else u1 = fillAmount_;
  } else {
    if (fillOrigin == 1) v0 = 1 - fillAmount_;
    else v1 = fillAmount_;
  }
  if (u1 <= u0 || v1 <= v0) return;  // nothing left to draw
  const auto at = [&](float u, float v) {
    return UIVertex{{r.x + u * r.width, r.y + v * r.height}, color(), {u, v}};
  };
  out.push_back(at(u0, v0));
  out.push_back(at(u0, v1));
  out.push_back(at(u1, v1));
  out.push_back(at(u1, v0));
}

}  // namespace engine::ui
