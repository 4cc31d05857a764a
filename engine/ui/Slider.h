#pragma once
// A bar with a value between minValue and maxValue. The value is always clamped (and rounded
// with wholeNumbers); onValueChanged fires when it actually changes, by code or by the
// pointer. The fill and handle rects are re-anchored to show the value.

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Event<float> onValueChanged;
  Direction direction = Direction::LeftToRight;  // LeftToRight
  Ref<RectTransform> fillRect;                   // empty  stretched from the start to the value
  Ref<RectTransform> handleRect;  // empty  placed at the value; its parent is the slide area

  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  bool wholeNumbers() const { return wholeNumbers_; }
  // Changing the range or the rounding re-clamps the value (and notifies if it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool whole);

  float value() const { return value_; }
  void SetValue(float v);  // NaN is ignored
  void SetValueWithoutNotify(float v);
  // 0..1 across the range; 0 when the range is empty.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  float Clamped(float v) const;
  void UpdateVisuals();
  void ValueFromPointer(const PointerEventData& data);
  bool horizontal() const;
  bool reversed() const;

  float minValue_ = 0.f;
  float maxValue_ = 1.f;
  bool wholeNumbers_ = false;
  float value_ = 0.f;
};

}  // namespace engine::ui
