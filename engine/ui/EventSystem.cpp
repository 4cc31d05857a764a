#include "engine/ui/EventSystem.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

static_assert(EventSystem::kMousePointerId == Input::kMousePointerId);

namespace {

template <class H>
bool HasHandler(const GameObject& object) {
  for (const auto& c : object.components())
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

// The first object from `from` up its parents that handles H.
template <class H>
GameObject* FindHandler(GameObject* from) {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
    if (HasHandler<H>(t->gameObject())) return &t->gameObject();
  return nullptr;
}

// Delivers to every enabled H on target. A handler may disable or destroy the others.
template <class H>
void Execute(GameObject* target, void (H::*fn)(const PointerEventData&),
             const PointerEventData& data) {
  if (!target || !target->IsAlive()) return;
  std::vector<Ref<Component>> receivers;
  for (const auto& c : target->components())
    if (c->IsAlive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get()))
      receivers.emplace_back(c.get());
  for (const auto& ref : receivers)
    if (Component* c = ref.get(); c && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*fn)(data);
}

bool InSubtree(const GameObject* candidate, const GameObject& root) {
  return candidate && candidate->transform().IsChildOf(root.transform());
}

std::string Quoted(const GameObject& o) { return "'" + o.Path() + "'"; }

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {}

// ---- Queries -----------------------------------------------------------------------------

std::vector<RaycastHit> EventSystem::RaycastAll(glm::vec2 screen) {
  return UiTree::RaycastAll(engine_, screen);
}

GameObject* EventSystem::TopMostObject(glm::vec2 screen) {
  const auto hit = UiTree::TopMost(engine_, screen);
  return hit ? hit->gameObject : nullptr;
}

GameObject* EventSystem::hoveredObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() || !it->second.present ? nullptr : it->second.current.get();
}

bool EventSystem::pointerKnown(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it != pointers_.end() && it->second.present;
}

glm::vec2 EventSystem::pointerPosition(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() ? glm::vec2(0.f) : it->second.position;
}

GameObject* EventSystem::pressedObject(int pointerId) const {
  auto it = pointers_.find(pointerId);
  return it == pointers_.end() || !it->second.pressed ? nullptr : it->second.press.get();
}

// ---- The frame ---------------------------------------------------------------------------

void EventSystem::Update() {
  UiLayout::Of(engine_).Refresh();
  const Input& input = engine_.System<Input>();
  for (const PointerInputEvent& ev : input.pointerEvents()) {
    Pointer& p = PointerFor(ev.pointerId);
    const bool otherButton = ev.pointerId == kMousePointerId && ev.button != 0;
    switch (ev.kind) {
      case PointerInputEvent::Kind::Move: PointerMove(p, ev.position); break;
      case PointerInputEvent::Kind::Down:
        if (otherButton) PointerMove(p, ev.position);
        else PointerPress(p, ev.position);
        break;
      case PointerInputEvent::Kind::Up:
        if (otherButton) PointerMove(p, ev.position);
        else PointerRelease(p, ev.position);
        break;
      case PointerInputEvent::Kind::Cancel: PointerCancel(p); break;
    }
  }
  // The UI can move under a still mouse (panels open, rows re-order).
  if (auto it = pointers_.find(kMousePointerId); it != pointers_.end() && it->second.present)
    UpdateHover(it->second, TopMostObject(it->second.position));
  // Lifted fingers are forgotten; ids come back for new touches.
  std::erase_if(pointers_, [](const auto& kv) {
    return kv.first >= 0 && !kv.second.pressed && !kv.second.present;
  });
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
  Pointer& p = pointers_[id];
  p.id = id;
  return p;
}

PointerEventData EventSystem::DataFor(const Pointer& p) const {
  PointerEventData d;
  d.pointerId = p.id;
  d.position = p.position;
  d.delta = p.delta;
  d.pressPosition = p.pressPosition;
  d.pointerPress = p.press;
  d.rawPointerPress = p.rawPress;
  d.pointerCurrent = p.current;
  d.dragging = p.dragging;
  return d;
}

void EventSystem::UpdateHover(Pointer& p, GameObject* hit) {
  std::vector<GameObject*> chain;
  for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
    chain.push_back(&t->gameObject());
  p.current = hit;
  const PointerEventData data = DataFor(p);
  const auto inChain = [&](GameObject* o) {
    return std::find(chain.begin(), chain.end(), o) != chain.end();
  };
  std::vector<Ref<GameObject>> old = std::move(p.hovered);
  p.hovered.clear();
  for (GameObject* o : chain) p.hovered.emplace_back(o);
  for (const auto& ref : old)  // deepest first
    if (GameObject* o = ref.get(); o && !inChain(o))
      Execute<IPointerExitHandler>(o, &IPointerExitHandler::OnPointerExit, data);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {  // outermost first
    const bool wasIn = std::any_of(old.begin(), old.end(),
                                   [&](const Ref<GameObject>& r) { return r.get() == *it; });
    if (!wasIn) Execute<IPointerEnterHandler>(*it, &IPointerEnterHandler::OnPointerEnter, data);
  }
}

void EventSystem::PointerMove(Pointer& p, glm::vec2 screen) {
  p.delta = screen - p.position;
  p.position = screen;
  if (p.id == kMousePointerId) p.present = true;
  if (p.present) UpdateHover(p, TopMostObject(screen));
  if (!p.pressed || !p.drag) return;
  if (!p.dragging && glm::distance(screen, p.pressPosition) >= dragThreshold) {
    p.dragging = true;
    const PointerEventData begin = DataFor(p);
    Execute<IBeginDragHandler>(p.drag.get(), &IBeginDragHandler::OnBeginDrag, begin);
    // Dragging something other than what was pressed (a list under its buttons) ends the
    // press without a click.
    if (p.press.get() != p.drag.get()) {
      if (GameObject* pressed = p.press.get())
        Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, DataFor(p));
      p.press.reset();
      p.eligibleForClick = false;
    }
  }
  if (p.dragging) Execute<IDragHandler>(p.drag.get(), &IDragHandler::OnDrag, DataFor(p));
}

void EventSystem::PointerPress(Pointer& p, glm::vec2 screen) {
  if (p.pressed) {  // the release was lost: end the old press, without a click
    p.eligibleForClick = false;
    PointerRelease(p, p.position);
  }
  p.delta = screen - p.position;
  p.position = screen;
  p.present = true;
  GameObject* hit = TopMostObject(screen);
  UpdateHover(p, hit);
  p.pressed = true;
  p.dragging = false;
  p.eligibleForClick = true;
  p.pressPosition = screen;
  p.rawPress = hit;
  p.drag = FindHandler<IDragHandler>(hit);
  GameObject* target = FindHandler<IPointerDownHandler>(hit);
  p.press = target ? target : FindHandler<IPointerClickHandler>(hit);
  if (target) Execute<IPointerDownHandler>(target, &IPointerDownHandler::OnPointerDown, DataFor(p));
}

bool EventSystem::PointerRelease(Pointer& p, glm::vec2 screen) {
  if (!p.pressed) {
    PointerMove(p, screen);
    return false;
  }
  if (screen != p.position) PointerMove(p, screen);
  GameObject* hit = TopMostObject(screen);
  p.current = hit;
  const PointerEventData data = DataFor(p);
  GameObject* pressed = p.press.get();
  bool clicked = false;
  if (pressed) Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
  if (pressed && p.eligibleForClick && FindHandler<IPointerClickHandler>(hit) == pressed &&
      pressed->activeInHierarchy()) {
    Execute<IPointerClickHandler>(pressed, &IPointerClickHandler::OnPointerClick, data);
    clicked = true;
  }
  if (p.dragging) Execute<IEndDragHandler>(p.drag.get(), &IEndDragHandler::OnEndDrag, data);
  p.pressed = p.dragging = p.eligibleForClick = false;
  p.press.reset();
  p.rawPress.reset();
  p.drag.reset();
  if (p.id != kMousePointerId) {
    UpdateHover(p, nullptr);  // a lifted finger hovers over nothing
    p.present = false;
  }
  return clicked;
}

void EventSystem::PointerCancel(Pointer& p) {
  const PointerEventData data = DataFor(p);
  if (p.pressed) {
    if (GameObject* pressed = p.press.get())
      Execute<IPointerUpHandler>(pressed, &IPointerUpHandler::OnPointerUp, data);
    if (p.dragging) Execute<IEndDragHandler>(p.drag.get(), &IEndDragHandler::OnEndDrag, data);
  }
  p.pressed = p.dragging = p.eligibleForClick = false;
  p.press.reset();
  p.rawPress.reset();
  p.drag.reset();
  UpdateHover(p, nullptr);
  p.present = false;
}

// ---- Script and test actions -------------------------------------------------------------

Result EventSystem::CheckPlaced(GameObject& object) {
  if (!object.IsAlive()) return Result::Fail("the object has been destroyed");
  if (!object.activeInHierarchy()) {
    const GameObject* off = &object;
    for (const Transform* t = &object.transform(); t; t = t->parent())
      if (!t->gameObject().activeSelf()) off = &t->gameObject();
    if (off == &object) return Result::Fail(Quoted(object) + " is inactive");
    return Result::Fail(Quoted(object) + " is inactive (" + Quoted(*off) + " is inactive)");
  }
  Canvas* canvas = RectTransform::Of(object).rootCanvas();
  if (!canvas) return Result::Fail(Quoted(object) + " is not on a canvas");
  if (!canvas->isActiveAndEnabled())
    return Result::Fail(Quoted(object) + " is on a disabled canvas");
  return Result::Ok();
}

Result EventSystem::CheckTarget(GameObject& object, Action action) {
  if (Result placed = CheckPlaced(object); !placed) return placed;
  if (!CanvasGroup::EffectOn(object).blocksRaycasts)
    return Result::Fail(Quoted(object) +
                        " is not a raycast target (a canvas group above lets the pointer through)");
  UiLayout::Of(engine_).Refresh();
  const glm::vec2 centre = RectTransform::Of(object).screenCenter();
  const Screen& screen = engine_.screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height))
    return Result::Fail(Quoted(object) + " is off screen (its centre is at " +
                        std::to_string(centre.x) + ", " + std::to_string(centre.y) + ")");
  const auto hits = RaycastAll(centre);
  const auto own = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) {
    return InSubtree(h.gameObject, object);
  });
  if (own == hits.end())
    return Result::Fail(Quoted(object) + " is not a raycast target (no graphic of it with " +
                        "raycastTarget at its centre)");
  if (own != hits.begin())
    return Result::Fail(Quoted(object) + " is covered by " + Quoted(*hits.front().gameObject));

  GameObject* hit = hits.front().gameObject;
  GameObject* target = action == Action::Click ? FindHandler<IPointerClickHandler>(hit)
                                               : FindHandler<IPointerDownHandler>(hit);
  if (!target && action == Action::Press) target = FindHandler<IPointerClickHandler>(hit);
  if (!target)
    return Result::Fail("nothing at " + Quoted(object) + " handles a " +
                        (action == Action::Click ? "click" : "press"));
  if (const Selectable* s = target->GetComponent<Selectable>(); s && !s->IsInteractable()) {
    std::string why =
        !s->interactable ? "interactable is false" : "a canvas group above is not interactable";
    return Result::Fail(Quoted(*target) + " is not interactable (" + why + ")");
  }
  return Result::Ok();
}

Result EventSystem::ClickObject(GameObject& object) {
  if (Result r = CheckTarget(object, Action::Click); !r) return r;
  if (onObjectAction) onObjectAction("click", object);
  Pointer& p = PointerFor(kScriptClickPointerId);
  const glm::vec2 centre = RectTransform::Of(object).screenCenter();
  p.position = centre;
  PointerPress(p, centre);
  if (!PointerRelease(p, centre))
    return Result::Fail("the press on " + Quoted(object) + " did not end in a click");
  return Result::Ok();
}

Result EventSystem::PressObject(GameObject& object) {
  if (auto it = pointers_.find(kScriptPointerId); it != pointers_.end() && it->second.pressed) {
    const GameObject* held = it->second.press.get();
    return Result::Fail("the script pointer is still pressed" +
                        (held ? " on " + Quoted(*held) : std::string()) + "; release it first");
  }
  if (Result r = CheckTarget(object, Action::Press); !r) return r;
  if (onObjectAction) onObjectAction("down", object);
  Pointer& p = PointerFor(kScriptPointerId);
  const glm::vec2 centre = RectTransform::Of(object).screenCenter();
  p.position = centre;
  PointerPress(p, centre);
  return Result::Ok();
}

Result EventSystem::ReleaseObject(GameObject& object) {
  auto it = pointers_.find(kScriptPointerId);
  if (it == pointers_.end() || !it->second.pressed)
    return Result::Fail("the script pointer is not pressed");
  if (Result r = CheckPlaced(object); !r) return r;
  if (onObjectAction) onObjectAction("up", object);
  UiLayout::Of(engine_).Refresh();
  PointerRelease(it->second, RectTransform::Of(object).screenCenter());
  return Result::Ok();
}

namespace {

template <class F>
Result ByPath(Engine& engine, std::string_view path, F&& act) {
  GameObject* object = engine.FindIncludingInactive(path);
  if (!object) return Result::Fail("no object at '" + std::string(path) + "'");
  return act(*object);
}

}  // namespace

Result EventSystem::ClickPath(std::string_view path) {
  return ByPath(engine_, path, [&](GameObject& o) { return ClickObject(o); });
}
Result EventSystem::PressPath(std::string_view path) {
  return ByPath(engine_, path, [&](GameObject& o) { return PressObject(o); });
}
Result EventSystem::ReleasePath(std::string_view path) {
  return ByPath(engine_, path, [&](GameObject& o) { return ReleaseObject(o); });
}

Result EventSystem::PressAt(glm::vec2 screen) {
  Pointer& p = PointerFor(kScriptPointerId);
  if (p.pressed) return Result::Fail("the script pointer is still pressed; release it first");
  UiLayout::Of(engine_).Refresh();
  p.position = screen;
  PointerPress(p, screen);
  return Result::Ok();
}

Result EventSystem::MoveTo(glm::vec2 screen) {
  Pointer& p = PointerFor(kScriptPointerId);
  if (!p.pressed) return Result::Fail("the script pointer is not pressed");
  UiLayout::Of(engine_).Refresh();
  PointerMove(p, screen);
  return Result::Ok();
}

Result EventSystem::ReleaseAt(glm::vec2 screen) {
  Pointer& p = PointerFor(kScriptPointerId);
  if (!p.pressed) return Result::Fail("the script pointer is not pressed");
  UiLayout::Of(engine_).Refresh();
  PointerRelease(p, screen);
  return Result::Ok();
}

}  // namespace engine::ui
