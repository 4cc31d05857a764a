#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

VerticalLayoutGroup::VerticalLayoutGroup() : LayoutGroup(true) {}

}  // namespace engine::ui
