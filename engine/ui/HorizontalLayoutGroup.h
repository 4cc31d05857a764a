#pragma once
// Children side by side, left to right.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup : public LayoutGroup {
 public:
  HorizontalLayoutGroup();
};

}  // namespace engine::ui
