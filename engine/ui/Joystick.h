#pragma once
// The on-screen stick. A press inside its rect, and the drag that follows, set value() to the
// pointer's offset from the rect's centre over the rect's half size, kept within the unit
// circle; the release (or hiding the stick) returns it to zero. While it is enabled it feeds
// the input model's "Horizontal" and "Vertical" axes.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Joystick : public Component,
                 public IPointerDownHandler,
                 public IDragHandler,
                 public IPointerUpHandler {
 public:
  float deadZone = 0.f;        // 0      deflections shorter than this read as 0
  float handleRange = 1.f;     // 1      how far the handle travels, in half sizes of the rect
  Ref<RectTransform> handle;   // empty  the knob, moved to show the deflection
  bool feedsInputAxes = true;  // true   the stick reaches Input's axes

  glm::vec2 value() const { return value_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Set(glm::vec2 v);
  void FromPointer(glm::vec2 screen);

  glm::vec2 value_{0.f};
  int pointerId_ = 0;
  bool held_ = false;
};

}  // namespace engine::ui
