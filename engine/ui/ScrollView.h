#pragma once
// A viewport that shows part of a larger content rect and moves it under the finger: drag it
// (mouse or touch; a press that starts on a button inside turns into a drag once it moves),
// let go while moving and it flings on and slows down, and it never goes past either end. The
// mouse wheel scrolls it while the pointer is over it, and when the focus (keyboard, gamepad)
// moves to a button inside that is out of view, the content moves to show it.
//
// The content is a child of the viewport's object, placed by its top-left corner; the scroll
// offset is how far it has moved (x right to left, y bottom to top), in canvas units.
// Nothing is clipped: a viewport belongs where the screen or an opaque frame ends it.

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine::ui {

class RectTransform;

class ScrollView : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  bool horizontal = false;          // false
  bool vertical = true;             // true
  float decelerationRate = 0.135f;  // 0.135  share of the fling speed left after a second
  float wheelStep = 80.f;           // 80     canvas units per wheel notch

  // The furthest the content can move each way (0 where it fits).
  glm::vec2 maxOffset() const;
  glm::vec2 offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);  // clamped to 0 .. maxOffset
  glm::vec2 velocity() const { return velocity_; }
  // Moves the content as little as needed to show `child` (a rect inside the content).
  void ScrollIntoView(const RectTransform& child);

  void OnBeginDrag(const PointerEventData& data) override;
  void OnDrag(const PointerEventData& data) override;
  void OnEndDrag(const PointerEventData& data) override;
  void LateUpdate() override;

 private:
  float Scale() const;  // screen pixels per canvas unit
  void Apply();

  glm::vec2 offset_{0.f};
  glm::vec2 velocity_{0.f};  // canvas units per second
  bool dragging_ = false;
};

}  // namespace engine::ui
