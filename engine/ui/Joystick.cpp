#include "engine/ui/Joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace engine::ui {

void Joystick::Awake() { RectTransform::Of(*gameObject()); }

void Joystick::Set(glm::vec2 v) {
  value_ = v;
  if (RectTransform* h = handle.get()) {
    const glm::vec2 half = RectTransform::Of(*gameObject()).size() * 0.5f;
    h->SetAnchoredPosition(v * half * handleRange);
  }
  if (feedsInputAxes && v != glm::vec2(0.f))
    engine().System<Input>().SetJoystickValue(instanceId(), v);
  else if (Input* input = engine().FindSystem<Input>())  // no need to make one to say "nothing"
    input->ClearJoystickValue(instanceId());
}

void Joystick::FromPointer(glm::vec2 screen) {
  const RectTransform& rt = RectTransform::Of(*gameObject());
  const Rect r = rt.rect();
  const glm::vec2 half = r.size() * 0.5f;
  if (half.x <= 0 || half.y <= 0) return;
  glm::vec2 v = (rt.ScreenToLocal(screen) - r.center()) / half;
  const float length = glm::length(v);
  if (length > 1.f) v /= length;
  if (length < deadZone) v = glm::vec2(0.f);
  Set(v);
}

void Joystick::OnPointerDown(const PointerEventData& data) {
  if (held_) return;  // a second finger does not take the stick over
  held_ = true;
  pointerId_ = data.pointerId;
  FromPointer(data.position);
}

void Joystick::OnDrag(const PointerEventData& data) {
  if (held_ && data.pointerId == pointerId_) FromPointer(data.position);
}

void Joystick::OnPointerUp(const PointerEventData& data) {
  if (!held_ || data.pointerId != pointerId_) return;
  held_ = false;
  Set(glm::vec2(0.f));
}

void Joystick::OnDisable() {
  // A stick hidden while held must not keep turning the view.
  held_ = false;
  Set(glm::vec2(0.f));
}

void Joystick::OnDestroy() {
  if (Input* input = engine().FindSystem<Input>()) input->ClearJoystickValue(instanceId());
}

}  // namespace engine::ui
