#include "engine/ui/Text.h"

namespace engine::ui {

Text::Text() { raycastTarget = false; }

}  // namespace engine::ui
