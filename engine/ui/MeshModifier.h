#pragma once
// A component beside a graphic that rewrites the graphic's vertices each time it is drawn
// (colour gradients and similar effects). Vertices arrive in local rect space.

#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine::ui {

class IMeshModifier {
 public:
  virtual ~IMeshModifier() = default;
  virtual void ModifyMesh(std::vector<UIVertex>& vertices) = 0;
};

}  // namespace engine::ui
