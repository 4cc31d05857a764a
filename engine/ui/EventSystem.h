#pragma once
// Turns pointer input into UI events, for the window and for scripts alike. Each frame (in the
// systems' Update, after every Start, so a listener added in Start hears the first click) it
// brings the layout up to date and replays Input's pointer events of the frame:
//   - a press goes to the top-most raycast target under the pointer (UiTree's order: canvas
//     sort order, then hierarchy and sibling order) and from there to the first object up the
//     hierarchy that handles it;
//   - the release goes to the object that took the press, wherever the pointer is;
//   - a click follows when the release is over the same object that took the press;
//   - a pressed pointer that moves dragThreshold pixels starts a drag on the first drag
//     handler above the press (a drag handler other than the pressed object cancels the
//     press: no click);
//   - enter / exit follow the mouse always, and touches while they are down.
// Only the left mouse button and touches reach the UI.
//
// Script and test actions (ClickObject, PressObject, ReleaseObject) act at once, outside the
// frame, through the same dispatch, at the centre of the object's rect. They hold to the
// player's view: a click or press fails (and does nothing) when the object is covered by
// another raycast target, as well as when it is missing, inactive, not a raycast target, or
// not interactable. A release is never refused for being covered: a finger can always be
// lifted, and where it lands decides whether a click follows. These actions use their own
// pointers and leave Input's state alone.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Result.h"
#include "engine/ui/UiTree.h"

namespace engine {
class Engine;
}

namespace engine::ui {

class EventSystem : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;        // the same id as Input's
  static constexpr int kScriptPointerId = -2;       // PressObject / ReleaseObject / PressAt
  static constexpr int kScriptClickPointerId = -3;  // ClickObject

  explicit EventSystem(Engine& engine);

  float dragThreshold = 10.f;  // 10   pixels a pressed pointer moves before a drag begins

  // ---- Queries ---------------------------------------------------------------------------
  std::vector<RaycastHit> RaycastAll(glm::vec2 screen);
  GameObject* TopMostObject(glm::vec2 screen);
  // The object under a pointer (the mouse by default), for highlights and tooltips.
  GameObject* hoveredObject(int pointerId = kMousePointerId) const;
  bool IsPointerOverUI(int pointerId = kMousePointerId) const {
    return hoveredObject(pointerId) != nullptr;
  }
  bool pointerKnown(int pointerId = kMousePointerId) const;
  glm::vec2 pointerPosition(int pointerId = kMousePointerId) const;
  // The object that took a pointer's current press, or null.
  GameObject* pressedObject(int pointerId) const;

  // Raised by every button and toggle as it takes a click, before its own handlers run (the
  // game's click sound listens here instead of on each control).
  Event<GameObject&> Clicked;

  // ---- Script and test actions -----------------------------------------------------------
  // Sees each of the three actions below that is about to act ("click", "down", "up"): a
  // replay recorder keeps them, since they bypass the input model.
  std::function<void(std::string_view action, GameObject& object)> onObjectAction;
  Result ClickObject(GameObject& object);
  Result PressObject(GameObject& object);    // held on kScriptPointerId until released
  Result ReleaseObject(GameObject& object);  // releases kScriptPointerId over the object
  // The same by object path ("Canvas/Panel/Button"); a missing path fails with its name.
  Result ClickPath(std::string_view path);
  Result PressPath(std::string_view path);
  Result ReleasePath(std::string_view path);
  // The script pointer by position (screen pixels), for drags of sticks and sliders.
  Result PressAt(glm::vec2 screen);
  Result MoveTo(glm::vec2 screen);
  Result ReleaseAt(glm::vec2 screen);

  SystemSlot slot() const override { return SystemSlot::UiEvents; }
  void Update() override;

 private:
  struct Pointer {
    int id = 0;
    bool present = false;  // has a position the UI should track (mouse, or a held touch)
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    glm::vec2 position{0.f};
    glm::vec2 delta{0.f};
    glm::vec2 pressPosition{0.f};
    Ref<GameObject> press;     // took the press
    Ref<GameObject> rawPress;  // was hit by the press
    Ref<GameObject> drag;
    Ref<GameObject> current;               // under the pointer now
    std::vector<Ref<GameObject>> hovered;  // current and its ancestors, deepest first
  };

  void PointerMove(Pointer& p, glm::vec2 screen);
  void PointerPress(Pointer& p, glm::vec2 screen);
  // True when the release ended in a click.
  bool PointerRelease(Pointer& p, glm::vec2 screen);
  void PointerCancel(Pointer& p);
  void UpdateHover(Pointer& p, GameObject* hit);
  PointerEventData DataFor(const Pointer& p) const;
  Pointer& PointerFor(int id);

  enum class Action { Click, Press };
  // Why object cannot take a scripted click or press, or Ok.
  Result CheckTarget(GameObject& object, Action action);
  Result CheckPlaced(GameObject& object);

  Engine& engine_;
  std::map<int, Pointer> pointers_;
};

}  // namespace engine::ui
