#pragma once
// What a pointer handler is told about the pointer that reached it.

#include <glm/vec2.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine::ui {

struct PointerEventData {
  int pointerId = 0;                // Input::kMousePointerId, a finger id, or a script pointer
  glm::vec2 position{0.f};          // screen pixels, y up
  glm::vec2 delta{0.f};             // movement since the previous event of this pointer
  glm::vec2 pressPosition{0.f};     // where the current press began
  Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
  Ref<GameObject> rawPointerPress;  // the object hit when the press began
  Ref<GameObject> pointerCurrent;   // the object under the pointer now
  bool dragging = false;
};

}  // namespace engine::ui
