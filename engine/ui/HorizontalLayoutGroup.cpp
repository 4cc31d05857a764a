#include "engine/ui/HorizontalLayoutGroup.h"

namespace engine::ui {

HorizontalLayoutGroup::HorizontalLayoutGroup() : LayoutGroup(false) {}

}  // namespace engine::ui
