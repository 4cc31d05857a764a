#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

bool Slider::horizontal() const {
  return direction == Direction::LeftToRight || direction == Direction::RightToLeft;
}

bool Slider::reversed() const {
  return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

float Slider::Clamped(float v) const {
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  if (std::isnan(v)) return;
  v = Clamped(v);
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
  if (std::isnan(v)) return;
  minValue_ = v;
  Set(value_, true);
}

void Slider::SetMaxValue(float v) {
  if (std::isnan(v)) return;
  maxValue_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers_ = whole;
  Set(value_, true);
}

float Slider::normalizedValue() const {
  if (minValue_ == maxValue_) return 0.f;
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float n) {
  if (std::isnan(n)) return;
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(n, 0.f, 1.f));
}

void Slider::UpdateVisuals() {
  const int axis = horizontal() ? 0 : 1;
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin[axis] = reversed() ? 1.f - n : 0.f;
    fill->anchorMax[axis] = reversed() ? 1.f : n;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin[axis] = handle->anchorMax[axis] = reversed() ? 1.f - n : n;
  }
}

void Slider::ValueFromPointer(const PointerEventData& data) {
  if (!IsInteractable()) return;
  // The track is the area the handle (or the fill) moves in.
  const RectTransform* track = nullptr;
  for (const RectTransform* part : {handleRect.get(), fillRect.get()}) {
    if (!part || !part->transform().parent()) continue;
    track = part->transform().parent()->gameObject().GetComponent<RectTransform>();
    if (track) break;
  }
  if (!track) track = GetComponent<RectTransform>();
  if (!track) return;
  const int axis = horizontal() ? 0 : 1;
  const Rect r = track->rect();
  if (r.size()[axis] <= 0) return;
  const glm::vec2 local = track->ScreenToLocal(data.position);
  float f = std::clamp((local[axis] - r.min()[axis]) / r.size()[axis], 0.f, 1.f);
  if (reversed()) f = 1.f - f;
  SetNormalizedValue(f);
}

void Slider::OnPointerDown(const PointerEventData& data) {
  Selectable::OnPointerDown(data);
  ValueFromPointer(data);
}

void Slider::OnDrag(const PointerEventData& data) { ValueFromPointer(data); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine::ui
