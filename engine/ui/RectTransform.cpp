#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

// The object's own placement inside its parent: translation to the pivot, z turn, scale.
glm::mat3 LocalMatrix(const Transform& t, glm::vec2 pivotPosition) {
  const glm::vec3 xAxis = t.localRotation * glm::vec3(1.f, 0.f, 0.f);
  const float angle = std::atan2(xAxis.y, xAxis.x);
  const float c = std::cos(angle), s = std::sin(angle);
  glm::mat3 m(1.f);
  m[0] = glm::vec3(c * t.localScale.x, s * t.localScale.x, 0.f);
  m[1] = glm::vec3(-s * t.localScale.y, c * t.localScale.y, 0.f);
  m[2] = glm::vec3(pivotPosition, 1.f);
  return m;
}

// The outermost canvas object on the way up, or null.
const GameObject* RootCanvasObject(const GameObject& object) {
  const GameObject* found = nullptr;
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) found = &t->gameObject();
  return found;
}

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* rt = object.GetComponent<RectTransform>()) return *rt;
  return *object.AddComponent<RectTransform>();
}

glm::vec2 RectTransform::anchoredPosition() const {
  return {transform().localPosition.x, transform().localPosition.y};
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  transform().localPosition.x = position.x;
  transform().localPosition.y = position.y;
}

float RectTransform::rotation() const { return transform().localEulerAngles().z; }

void RectTransform::SetRotation(float degrees) {
  glm::vec3 e = transform().localEulerAngles();
  e.z = degrees;
  transform().SetLocalEulerAngles(e);
}

Rect RectTransform::rect() const {
  const RectFrame f = frame();
  return f.localRect();
}

void RectTransform::SetSizeWithCurrentAnchors(glm::vec2 size) {
  const glm::vec2 current = rect().size();
  sizeDelta += size - current;
}

RectFrame RectTransform::ChildFrame(const RectFrame& parent, const GameObject& child) {
  glm::vec2 aMin{0.f}, aMax{1.f}, pivot{0.5f}, delta{0.f};
  if (const RectTransform* rt = child.GetComponent<RectTransform>()) {
    aMin = rt->anchorMin;
    aMax = rt->anchorMax;
    pivot = rt->pivot;
    delta = rt->sizeDelta;
  }
  const glm::vec2 parentMin = -parent.pivot * parent.size;
  const glm::vec2 lo = parentMin + aMin * parent.size;
  const glm::vec2 hi = parentMin + aMax * parent.size;
  const Transform& t = child.transform();
  const glm::vec2 anchored(t.localPosition.x, t.localPosition.y);
  const glm::vec2 pivotPos = lo + (hi - lo) * pivot + anchored;

  RectFrame f;
  f.size = (hi - lo) + delta;
  f.pivot = pivot;
  f.canvasScale = parent.canvasScale;
  f.toCanvas = parent.toCanvas * LocalMatrix(t, pivotPos);
  return f;
}

RectFrame RectTransform::FrameOf(const GameObject& object) {
  const GameObject* root = RootCanvasObject(object);
  RectFrame f;
  std::vector<const GameObject*> chain;  // from just below the root down to object
  if (root) {
    f = root->GetComponent<Canvas>()->rootFrame();
    for (const GameObject* o = &object; o != root; o = &o->transform().parent()->gameObject())
      chain.push_back(o);
  } else {
    // Outside any canvas: the top object stands in for a canvas over the screen at scale 1.
    const Screen& screen = object.engine().screen();
    f.size = glm::vec2(static_cast<float>(screen.width), static_cast<float>(screen.height));
    f.toCanvas[2] = glm::vec3(f.size * 0.5f, 1.f);
    const GameObject* o = &object;
    while (o->transform().parent()) {
      chain.push_back(o);
      o = &o->transform().parent()->gameObject();
    }
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) f = ChildFrame(f, **it);
  return f;
}

RectFrame RectTransform::frame() const { return FrameOf(*gameObject()); }

Rect RectTransform::canvasRect() const {
  const RectFrame f = frame();
  const Rect r = f.localRect();
  const glm::vec2 corners[4] = {f.LocalToCanvas({r.x, r.y}), f.LocalToCanvas({r.x, r.y + r.height}),
                                f.LocalToCanvas({r.x + r.width, r.y + r.height}),
                                f.LocalToCanvas({r.x + r.width, r.y})};
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::array<glm::vec2, 4> RectTransform::screenCorners() const { return frame().ScreenCorners(); }

Rect RectTransform::screenRect() const {
  const auto corners = screenCorners();
  glm::vec2 lo = corners[0], hi = corners[0];
  for (const glm::vec2& c : corners) {
    lo = glm::min(lo, c);
    hi = glm::max(hi, c);
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::screenCenter() const {
  const RectFrame f = frame();
  return f.LocalToScreen(f.localRect().center());
}

glm::vec2 RectTransform::ScreenToLocal(glm::vec2 screen) const {
  const RectFrame f = frame();
  const glm::vec2 canvas = screen / f.canvasScale;
  const glm::vec3 local = glm::inverse(f.toCanvas) * glm::vec3(canvas, 1.f);
  return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
  return frame().ContainsScreenPoint(screen);
}

Canvas* RectTransform::rootCanvas() const {
  const GameObject* root = RootCanvasObject(*gameObject());
  return root ? root->GetComponent<Canvas>() : nullptr;
}

}  // namespace engine::ui
