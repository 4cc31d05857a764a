#pragma once
// The input model: the primary pointer, touches, keys by name and named axes. The front end,
// the script driver and tests push device events; they are applied at the start of the next
// frame, so a "this frame" flag is true for exactly one frame and every reader of a frame sees
// the same state.
//
// One transition per key, button or finger per frame: when a queued event would change
// something that already changed this frame (a press and its release arriving between two
// frames), it and everything behind it wait for the next frame. A quick tap therefore shows
// as pressed on one frame and released on the next, and no poller misses either edge.
//
// Positions are screen pixels, origin bottom-left, y up (the front end flips its window y).

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/EngineSystem.h"

namespace engine {

class Engine;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  glm::vec2 position{0.f};
  glm::vec2 deltaPosition{0.f};  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

// One pointer event as it was applied this frame, in order; the UI event system replays these.
struct PointerInputEvent {
  enum class Kind { Down, Up, Move, Cancel };
  Kind kind = Kind::Move;
  int pointerId = 0;  // kMousePointerId for the mouse, the finger id for a touch
  int button = 0;     // mouse button; 0 for touches
  glm::vec2 position{0.f};
};

class Input : public EngineSystem {
 public:
  static constexpr int kMousePointerId = -1;

  explicit Input(Engine& engine);

  // ---- Feeding: queued, applied at the next BeginFrame ----------------------------------
  void PushMouseMove(glm::vec2 position);
  void PushMouseDown(glm::vec2 position, int button = 0);
  void PushMouseUp(glm::vec2 position, int button = 0);
  void PushTouchDown(int fingerId, glm::vec2 position);
  void PushTouchMove(int fingerId, glm::vec2 position);
  void PushTouchUp(int fingerId, glm::vec2 position);
  void PushTouchCancel(int fingerId);
  // False (and nothing queued) for a name that is not in KeyNames(): a mistyped key in a
  // script should be reported, not silently ignored.
  bool PushKeyDown(std::string_view key);
  bool PushKeyUp(std::string_view key);
  // A gamepad stick or a script sets a named axis; it holds until set again. Clamped to -1..1.
  void PushAxis(std::string_view axis, float value);
  // The mouse wheel turned by some notches (positive: away from the player, scrolling up).
  void PushScroll(float notches);
  // Focus lost: every held key, button and finger is released (on the next frame).
  void ReleaseAll();

  // The on-screen joystick widgets report their stick here at once (they are driven by the UI
  // event system, which has already consumed this frame's events). Keyed by the widget.
  void SetJoystickValue(std::uint64_t source, glm::vec2 value);
  void ClearJoystickValue(std::uint64_t source);

  // ---- Reading ---------------------------------------------------------------------------
  // The primary pointer: mouse button 0, or the first finger that touched an empty screen.
  bool pointerHeld() const { return primaryHeld_; }
  bool pointerPressedThisFrame() const { return primaryPressed_; }
  bool pointerReleasedThisFrame() const { return primaryReleased_; }
  glm::vec2 pointerPosition() const { return primaryPosition_; }

  // Mouse buttons; button 0 is the primary pointer, so a touch reads as the left button.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  glm::vec2 mousePosition() const { return primaryPosition_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // Keys by name ("Space", "Escape", "Left", "A", "F1"...), case-insensitive.
  bool GetKey(std::string_view key) const;
  bool GetKeyDown(std::string_view key) const;
  bool GetKeyUp(std::string_view key) const;
  bool anyKey() const { return !keysHeld_.empty(); }
  // Wheel notches turned this frame.
  float scrollDelta() const { return scrollDelta_; }
  bool anyKeyDown() const { return !keysDown_.empty(); }

  // "Horizontal" and "Vertical" add the joystick widgets, the arrow keys and WASD and the
  // pushed axis value, clamped to -1..1. Any other name reads its pushed value (0 if none).
  float GetAxis(std::string_view axis) const;

  // This frame's pointer events in the order they happened.
  const std::vector<PointerInputEvent>& pointerEvents() const { return applied_; }

  // The key names the model knows, spelled canonically.
  static const std::vector<std::string>& KeyNames();
  static bool IsKnownKey(std::string_view key);

  SystemSlot slot() const override { return SystemSlot::Input; }
  void BeginFrame() override;

  // ---- Recording and replaying -------------------------------------------------------------
  // One device event as it was pushed, before it is applied.
  struct Queued {
    enum class Kind {
      MouseMove,
      MouseDown,
      MouseUp,
      TouchDown,
      TouchMove,
      TouchUp,
      TouchCancel,
      KeyDown,
      KeyUp,
      Axis,
      Scroll,
      ReleaseAll
    };
    Kind kind = Kind::MouseMove;
    int id = 0;  // mouse button or finger id
    glm::vec2 position{0.f};
    std::string name;  // key (lower case) or axis
    float value = 0.f;
  };
  // Sees every event pushed, in order (a replay recorder); called before it is queued.
  std::function<void(const Queued&)> onPushed;
  // Sees the start of each frame, before that frame's events are applied.
  std::function<void()> onFrameBegin;
  // While a replay plays, the devices are not listened to: only PushRecorded reaches the queue.
  void SetLiveInputBlocked(bool blocked) { liveBlocked_ = blocked; }
  void PushRecorded(Queued q);

 private:
  void Enqueue(Queued q);
  void ClearFrameFlags();
  // Applies q unless it changes something that already changed this frame; false to stop.
  bool Apply(const Queued& q);
  void ExpandReleaseAll();
  void SetPrimaryFromMouse(bool down, glm::vec2 position);
  float KeyAxis(std::string_view negativeA, std::string_view negativeB, std::string_view positiveA,
                std::string_view positiveB) const;

  std::deque<Queued> queue_;
  bool liveBlocked_ = false;
  std::vector<PointerInputEvent> applied_;

  float scrollDelta_ = 0.f;
  bool primaryHeld_ = false;
  bool primaryPressed_ = false;
  bool primaryReleased_ = false;
  glm::vec2 primaryPosition_{0.f};
  int primaryFinger_ = -1;  // the finger acting as the primary pointer, -1 for none

  std::set<int> mouseHeld_, mouseDown_, mouseUp_;
  std::vector<Touch> touches_;
  std::set<std::string> keysHeld_, keysDown_, keysUp_;
  std::map<std::string, float, std::less<>> axes_;
  std::map<std::uint64_t, glm::vec2> joysticks_;

  // What changed this frame (mouse buttons, fingers, keys), for the one-transition rule.
  std::set<int> changedButtons_, changedFingers_;
  std::set<std::string> changedKeys_;
};

}  // namespace engine
