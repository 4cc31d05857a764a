/*
 * Turns device events into input state that holds still for a whole frame. The Push methods queue
 * events, and BeginFrame clears the last frame's marks and feeds the queue to Apply, which updates
 * the held sets, the pressed and released marks and the list of pointer events. A button, finger
 * or key changes at most once a frame; a second change stops the queue until the next one, so a
 * quick tap is never lost. Mouse and first finger share one primary pointer, which is read as
 * button 0. BeginFrame must run before the frame's readers.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast through unsigned char is needed because std::tolower is undefined for negative
  // values, which a plain char may hold.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

float ClampAxis(float v) {
  // std::clamp would let a NaN through, and it would then spoil every sum in GetAxis, so it counts
  // as a centred axis.
  if (std::isnan(v)) return 0.f;
  return std::clamp(v, -1.f, 1.f);
}

std::vector<std::string> MakeKeyNames() {
  std::vector<std::string> names = {
      "Space",        "Escape",    "Return",    "Tab",       "Backspace",  "Delete",
      "Insert",       "Home",      "End",       "PageUp",    "PageDown",   "Left",
      "Right",        "Up",        "Down",      "LeftShift", "RightShift", "LeftControl",
      "RightControl", "LeftAlt",   "RightAlt",  "Minus",     "Equals",     "Comma",
      "Period",       "Slash",     "Backslash", "Semicolon", "Quote",      "LeftBracket",
      "RightBracket", "BackQuote", "Pause",     "Menu",      "Back"};
  for (char c = 'A'; c <= 'Z'; ++c) names.emplace_back(1, c);
  for (char c = '0'; c <= '9'; ++c) names.emplace_back(1, c);
  for (int f = 1; f <= 12; ++f) names.push_back("F" + std::to_string(f));
  return names;
}

}  // namespace

Input::Input(Engine&) {}

const std::vector<std::string>& Input::KeyNames() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::vector<std::string> names = MakeKeyNames();
  return names;
}

// Letter case does not matter: the names and the question are both lowered before they are
// compared.
bool Input::IsKnownKey(std::string_view key) {
  static const std::set<std::string> known = [] {
    std::set<std::string> s;
    for (const auto& n : KeyNames()) s.insert(Lower(n));
    return s;
  }();
  return known.count(Lower(key)) > 0;
}

// ---- Feeding ---------------------------------------------------------------------------

void Input::Enqueue(Queued q) {
  // Blocked events are dropped, not kept for later, and the listener does not hear of them.
  if (liveBlocked_) return;
  if (onPushed) onPushed(q);
  queue_.push_back(std::move(q));
}

// Takes the same path as Enqueue but ignores the block, so a replay can feed events while the real
// devices are shut out.
void Input::PushRecorded(Queued q) {
  if (onPushed) onPushed(q);
  queue_.push_back(std::move(q));
}

void Input::PushMouseMove(glm::vec2 p) { Enqueue({Queued::Kind::MouseMove, 0, p, {}, 0.f}); }
void Input::PushMouseDown(glm::vec2 p, int button) {
  Enqueue({Queued::Kind::MouseDown, button, p, {}, 0.f});
}
void Input::PushMouseUp(glm::vec2 p, int button) {
  Enqueue({Queued::Kind::MouseUp, button, p, {}, 0.f});
}
void Input::PushTouchDown(int finger, glm::vec2 p) {
  Enqueue({Queued::Kind::TouchDown, finger, p, {}, 0.f});
}
void Input::PushTouchMove(int finger, glm::vec2 p) {
  Enqueue({Queued::Kind::TouchMove, finger, p, {}, 0.f});
}
void Input::PushTouchUp(int finger, glm::vec2 p) {
  Enqueue({Queued::Kind::TouchUp, finger, p, {}, 0.f});
}
// A cancel carries no position; Apply uses the last one known for the finger.
void Input::PushTouchCancel(int finger) {
  Enqueue({Queued::Kind::TouchCancel, finger, {}, {}, 0.f});
}

// The result tells whether the name is known, not whether the event was queued: while input is
// blocked a known key still returns true. The name is stored lowered, which is the form the
// readers look up.
bool Input::PushKeyDown(std::string_view key) {
  if (!IsKnownKey(key)) return false;
  Enqueue({Queued::Kind::KeyDown, 0, {}, Lower(key), 0.f});
  return true;
}

bool Input::PushKeyUp(std::string_view key) {
  if (!IsKnownKey(key)) return false;
  Enqueue({Queued::Kind::KeyUp, 0, {}, Lower(key), 0.f});
  return true;
}

void Input::PushAxis(std::string_view axis, float value) {
  Enqueue({Queued::Kind::Axis, 0, {}, std::string(axis), ClampAxis(value)});
}

void Input::PushScroll(float notches) { Enqueue({Queued::Kind::Scroll, 0, {}, {}, notches}); }

// Queued like any other event, so it releases what is held once the events pushed before it have
// been applied.
void Input::ReleaseAll() { Enqueue({Queued::Kind::ReleaseAll, 0, {}, {}, 0.f}); }

void Input::SetJoystickValue(std::uint64_t source, glm::vec2 value) {
  // Sticks do not pass through the queue: the value counts from the next GetAxis call and stays
  // until it is replaced or cleared. Each source has its own entry, so several sticks can act
  // together.
  joysticks_[source] = {ClampAxis(value.x), ClampAxis(value.y)};
}

void Input::ClearJoystickValue(std::uint64_t source) { joysticks_.erase(source); }

// ---- The frame -------------------------------------------------------------------------

void Input::ClearFrameFlags() {
  // Only what lasts one frame is cleared here; the held buttons and keys, the axes and the primary
  // position carry over.
  primaryPressed_ = primaryReleased_ = false;
  scrollDelta_ = 0.f;
  mouseDown_.clear();
  mouseUp_.clear();
  keysDown_.clear();
  keysUp_.clear();
  applied_.clear();
  changedButtons_.clear();
  changedFingers_.clear();
  changedKeys_.clear();
  // A finished touch is reported for one frame, then forgotten.
  std::erase_if(touches_, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  // Touches that are still down start the frame as unmoved, so Began is seen for one frame and the
  // delta covers this frame's moves only.
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.f);
  }
}

void Input::BeginFrame() {
  // The hook runs before any queued event is applied, so a listener can mark the frame's start
  // after all the events pushed for it.
  if (onFrameBegin) onFrameBegin();
  ClearFrameFlags();
  while (!queue_.empty()) {
    if (queue_.front().kind == Queued::Kind::ReleaseAll) {
      // Removed before the expansion, which puts its own events at the front of the queue.
      queue_.pop_front();
      ExpandReleaseAll();
      continue;
    }
    // A refused event stays at the front and holds back everything behind it, which keeps the
    // order. Key down and up pushed together become a down in this frame and an up in the next.
    if (!Apply(queue_.front())) break;
    queue_.pop_front();
  }
}

void Input::ExpandReleaseAll() {
  // Releases the state as it will be when the ReleaseAll is reached, i.e. now.
  std::vector<Queued> ups;
  // The events go straight into the queue, past onPushed, so the listener has heard of the
  // ReleaseAll alone and not of each release it causes.
  for (int b : mouseHeld_) ups.push_back({Queued::Kind::MouseUp, b, primaryPosition_, {}, 0.f});
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      ups.push_back({Queued::Kind::TouchCancel, t.fingerId, t.position, {}, 0.f});
  for (const std::string& k : keysHeld_) ups.push_back({Queued::Kind::KeyUp, 0, {}, k, 0.f});
  // Pushing to the front in reverse leaves them in their built order (buttons, touches, keys),
  // ahead of whatever was queued after the ReleaseAll.
  for (auto it = ups.rbegin(); it != ups.rend(); ++it) queue_.push_front(*it);
}

void Input::SetPrimaryFromMouse(bool down, glm::vec2 position) {
  if (primaryFinger_ >= 0) return;  // a finger is the primary pointer; the mouse waits
  primaryPosition_ = position;
  // The marks are set on a real change only, so a mouse release after a finger has taken over and
  // lifted does not count as a second release.
  if (down && !primaryHeld_) {
    primaryHeld_ = true;
    primaryPressed_ = true;
  } else if (!down && primaryHeld_) {
    primaryHeld_ = false;
    primaryReleased_ = true;
  }
}

// Returns false only when the control has already changed in this frame and the event must wait.
// Events that change nothing return true, so that they leave the queue.
bool Input::Apply(const Queued& q) {
  using K = Queued::Kind;
  switch (q.kind) {
    case K::MouseMove:
      if (primaryFinger_ < 0) primaryPosition_ = q.position;
      applied_.push_back({PointerInputEvent::Kind::Move, kMousePointerId, 0, q.position});
      return true;

    case K::MouseDown:
    case K::MouseUp: {
      const bool down = q.kind == K::MouseDown;
      // The repeat test comes before the once-a-frame test, so a repeated down cannot hold up the
      // queue.
      if (mouseHeld_.count(q.id) == (down ? 1u : 0u)) return true;  // no change (repeat)
      if (changedButtons_.count(q.id)) return false;
      changedButtons_.insert(q.id);
      if (down) {
        mouseHeld_.insert(q.id);
        mouseDown_.insert(q.id);
      } else {
        mouseHeld_.erase(q.id);
        mouseUp_.insert(q.id);
      }
      // The other buttons have their own state but never move or press the primary pointer.
      if (q.id == 0) SetPrimaryFromMouse(down, q.position);
      applied_.push_back({down ? PointerInputEvent::Kind::Down : PointerInputEvent::Kind::Up,
                          kMousePointerId, q.id, q.position});
      return true;
    }

    case K::TouchDown: {
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.fingerId == q.id; });
      if (it != touches_.end() && it->phase != TouchPhase::Ended &&
          it->phase != TouchPhase::Canceled)
        return true;  // already down
      // A finger that lifted in this frame lands again in the next, so readers see the end of the
      // first touch.
      if (changedFingers_.count(q.id)) return false;
      changedFingers_.insert(q.id);
      if (it != touches_.end()) touches_.erase(it);
      touches_.push_back(Touch{q.id, q.position, glm::vec2(0.f), TouchPhase::Began});
      // The first finger on an empty screen is the primary pointer; a finger landing on the
      // frame the primary was released waits its turn as an extra touch.
      if (primaryFinger_ < 0 && !primaryHeld_ && !primaryReleased_) {
        primaryFinger_ = q.id;
        primaryHeld_ = primaryPressed_ = true;
        primaryPosition_ = q.position;
      }
      applied_.push_back({PointerInputEvent::Kind::Down, q.id, 0, q.position});
      return true;
    }

    case K::TouchMove: {
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.fingerId == q.id; });
      if (it == touches_.end() || it->phase == TouchPhase::Ended ||
          it->phase == TouchPhase::Canceled)
        return true;  // a move of a finger that is not down
      // Moves add up within a frame: from x = 0 to 3 and then to 5 gives a delta of 5.
      it->deltaPosition += q.position - it->position;
      it->position = q.position;
      // A finger that lands and moves in the same frame stays Began, or its start would never be
      // reported.
      if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
      if (q.id == primaryFinger_) primaryPosition_ = q.position;
      applied_.push_back({PointerInputEvent::Kind::Move, q.id, 0, q.position});
      return true;
    }

    case K::TouchUp:
    case K::TouchCancel: {
      auto it = std::find_if(touches_.begin(), touches_.end(),
                             [&](const Touch& t) { return t.fingerId == q.id; });
      if (it == touches_.end() || it->phase == TouchPhase::Ended ||
          it->phase == TouchPhase::Canceled)
        return true;
      if (changedFingers_.count(q.id)) return false;
      changedFingers_.insert(q.id);
      const bool cancel = q.kind == K::TouchCancel;
      const glm::vec2 at = cancel ? it->position : q.position;
      it->deltaPosition += at - it->position;
      it->position = at;
      it->phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
      if (q.id == primaryFinger_) {
        // -1 means that no finger is primary. Others still on the screen are not promoted; the
        // role waits for a new touch.
        primaryFinger_ = -1;
        primaryHeld_ = false;
        primaryPosition_ = at;
        // A cancelled touch is no release: nothing should treat it as a finished gesture.
        primaryReleased_ = !cancel;
      }
      applied_.push_back(
          {cancel ? PointerInputEvent::Kind::Cancel : PointerInputEvent::Kind::Up, q.id, 0, at});
      return true;
    }

    case K::KeyDown:
    case K::KeyUp: {
      const bool down = q.kind == K::KeyDown;
      // Key repeats from the system and an up without a down end here, so GetKeyDown is true for
      // one frame per press.
      if (keysHeld_.count(q.name) == (down ? 1u : 0u)) return true;  // auto-repeat, stray up
      if (changedKeys_.count(q.name)) return false;
      changedKeys_.insert(q.name);
      if (down) {
        keysHeld_.insert(q.name);
        keysDown_.insert(q.name);
      } else {
        keysHeld_.erase(q.name);
        keysUp_.insert(q.name);
      }
      return true;
    }

    // The value lasts until the next event for the same axis; within a frame the last one wins.
    case K::Axis: axes_[q.name] = q.value; return true;

    case K::Scroll: scrollDelta_ += q.value; return true;

    case K::ReleaseAll: return true;  // expanded by BeginFrame
  }
  return true;
}

// ---- Reading ---------------------------------------------------------------------------

bool Input::GetMouseButton(int button) const {
  // Button 0 is the primary pointer, so code written for the mouse also answers to a finger.
  return button == 0 ? primaryHeld_ : mouseHeld_.count(button) > 0;
}
bool Input::GetMouseButtonDown(int button) const {
  return button == 0 ? primaryPressed_ : mouseDown_.count(button) > 0;
}
bool Input::GetMouseButtonUp(int button) const {
  return button == 0 ? primaryReleased_ : mouseUp_.count(button) > 0;
}

bool Input::GetKey(std::string_view key) const { return keysHeld_.count(Lower(key)) > 0; }
bool Input::GetKeyDown(std::string_view key) const { return keysDown_.count(Lower(key)) > 0; }
bool Input::GetKeyUp(std::string_view key) const { return keysUp_.count(Lower(key)) > 0; }

float Input::KeyAxis(std::string_view negA, std::string_view negB, std::string_view posA,
                     std::string_view posB) const {
  float v = 0.f;
  // Two keys of one direction count once, and opposite directions cancel to 0.
  if (GetKey(posA) || GetKey(posB)) v += 1.f;
  if (GetKey(negA) || GetKey(negB)) v -= 1.f;
  return v;
}

float Input::GetAxis(std::string_view axis) const {
  float v = 0.f;
  if (auto it = axes_.find(axis); it != axes_.end()) v = it->second;
  if (axis == "Horizontal") {
    v += KeyAxis("left", "a", "right", "d");
    for (const auto& [id, stick] : joysticks_) v += stick.x;
  } else if (axis == "Vertical") {
    v += KeyAxis("down", "s", "up", "w");
    for (const auto& [id, stick] : joysticks_) v += stick.y;
  }
  // The limit applies to the sum, not to its parts: a fed 0.5 with "d" held makes 1.5 and reads 1,
  // while with "a" held it reads -0.5.
  return std::clamp(v, -1.f, 1.f);
}

}  // namespace engine
