#include "engine/ui/GrowToFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GrowToFit::Apply() {
  Transform& own = gameObject()->transform();
  const Transform* parent = own.parent();
  float scale = 1.f;
  if (parent) {
    const glm::vec2 room = RectTransform::Of(parent->gameObject()).size();
    const RectTransform* measured = fitted ? fitted.get() : &RectTransform::Of(*gameObject());
    const glm::vec2 size = measured->size();
    if (room.y > room.x && size.x > 0.f && size.y > 0.f)
      scale = std::clamp(std::min(room.x * widthShare / size.x, room.y * heightShare / size.y), 1.f,
                         maxScale);
  }
  own.localScale = glm::vec3(scale, scale, 1.f);
}

}  // namespace engine::ui
