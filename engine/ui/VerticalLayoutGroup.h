#pragma once
// Children one below the other, top to bottom.

#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup : public LayoutGroup {
 public:
  VerticalLayoutGroup();
};

}  // namespace engine::ui
