#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

bool IsInside(const GameObject& ancestor, const GameObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr)
    if (o == &ancestor) return true;
  return false;
}

}  // namespace

float ScrollView::Scale() const {
  const Canvas* canvas = RectTransform::Of(*gameObject()).rootCanvas();
  return canvas ? std::max(0.0001f, canvas->scaleFactor()) : 1.f;
}

glm::vec2 ScrollView::maxOffset() const {
  const RectTransform* c = content.get();
  if (!c) return {0.f, 0.f};
  const glm::vec2 view = RectTransform::Of(*gameObject()).size();
  const glm::vec2 size = c->size();
  return {horizontal ? std::max(0.f, size.x - view.x) : 0.f,
          vertical ? std::max(0.f, size.y - view.y) : 0.f};
}

void ScrollView::SetOffset(glm::vec2 offset) {
  offset_ = glm::clamp(offset, glm::vec2(0.f), maxOffset());
  Apply();
}

void ScrollView::Apply() {
  RectTransform* c = content.get();
  if (!c) return;
  c->anchorMin = c->anchorMax = c->pivot = {0.f, 1.f};
  c->SetAnchoredPosition({-offset_.x, offset_.y});
}

void ScrollView::ScrollIntoView(const RectTransform& child) {
  const Rect view = RectTransform::Of(*gameObject()).canvasRect();
  const Rect item = child.canvasRect();
  glm::vec2 next = offset_;
  // Content moving up (offset y growing) brings lower items into view.
  if (item.y < view.y) next.y += view.y - item.y;
  else if (item.y + item.height > view.y + view.height)
    next.y -= item.y + item.height - (view.y + view.height);
  if (item.x < view.x) next.x -= view.x - item.x;
  else if (item.x + item.width > view.x + view.width)
    next.x += item.x + item.width - (view.x + view.width);
  velocity_ = {0.f, 0.f};
  SetOffset(next);
}

void ScrollView::OnBeginDrag(const PointerEventData&) {
  dragging_ = true;
  velocity_ = {0.f, 0.f};
}

void ScrollView::OnDrag(const PointerEventData& data) {
  const glm::vec2 moved = data.delta / Scale();
  const glm::vec2 step{horizontal ? -moved.x : 0.f, vertical ? moved.y : 0.f};
  SetOffset(offset_ + step);
  // The speed the finger had at the end is what a fling carries on with (real time: a drag
  // goes on while the game is held).
  const float dt = engine().clock().unscaledDeltaTime();
  if (dt > 0.f) velocity_ = glm::mix(velocity_, step / dt, 0.5f);
}

void ScrollView::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::LateUpdate() {
  const float dt = engine().clock().unscaledDeltaTime();
  if (!dragging_ && (velocity_.x != 0.f || velocity_.y != 0.f)) {
    const glm::vec2 before = offset_;
    SetOffset(offset_ + velocity_ * dt);
    velocity_ *= std::pow(decelerationRate, dt);
    // Stopped by an end, or slow enough to call it still.
    if (offset_.x == before.x) velocity_.x = 0.f;
    if (offset_.y == before.y) velocity_.y = 0.f;
    if (std::abs(velocity_.x) < 1.f && std::abs(velocity_.y) < 1.f) velocity_ = {0.f, 0.f};
  }
  const Input& input = engine().System<Input>();
  if (const float wheel = input.scrollDelta(); wheel != 0.f) {
    GameObject* hovered = engine().System<EventSystem>().hoveredObject();
    if (IsInside(*gameObject(), hovered)) {
      velocity_ = {0.f, 0.f};
      // Turning the wheel away from oneself moves up the list, as everywhere.
      SetOffset(offset_ + (vertical ? glm::vec2(0.f, -wheel * wheelStep)
                                    : glm::vec2(-wheel * wheelStep, 0.f)));
    }
  }
  for (FocusNavigator* nav : engine().FindObjectsOfType<FocusNavigator>())
    if (Selectable* focused = nav->focused();
        focused && nav->frameShown() && content &&
        IsInside(*content->gameObject(), focused->gameObject()))
      ScrollIntoView(RectTransform::Of(*focused->gameObject()));
  Apply();
}

}  // namespace engine::ui
