#include "app/InputMapper.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace app {

namespace {

// Movement of the pretend finger per synthesised frame, as a fraction of the screen's
// smaller side; four frames carry it a third of the way across, a brisk swipe.
constexpr float kSwipeStep = 0.085f;
constexpr int kSwipeMoves = 4;

float StickValue(Sint16 raw) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
  const float m = std::abs(v);
  if (m < InputMapper::kStickDeadZone) return 0.f;
  return std::copysign((m - InputMapper::kStickDeadZone) / (1.f - InputMapper::kStickDeadZone), v);
}

}  // namespace

InputMapper::InputMapper(engine::Engine& engine)
    : engine_(engine), input_(engine.System<engine::Input>()) {}

InputMapper::~InputMapper() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

void InputMapper::SetSurface(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight) {
  pixelWidth_ = std::max(1, pixelWidth);
  pixelHeight_ = std::max(1, pixelHeight);
  pointWidth_ = std::max(1, pointWidth);
  pointHeight_ = std::max(1, pointHeight);
}

glm::vec2 InputMapper::ToPixels(float x, float y) const {
  const float sx = static_cast<float>(pixelWidth_) / static_cast<float>(pointWidth_);
  const float sy = static_cast<float>(pixelHeight_) / static_cast<float>(pointHeight_);
  return {x * sx, static_cast<float>(pixelHeight_) - y * sy};
}

std::optional<std::string> InputMapper::KeyName(SDL_Scancode sc) {
  // Letters and digits by their place on the keyboard, so W A S D sit under the left hand
  // whatever the layout prints on them.
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return std::string(1, static_cast<char>('A' + (sc - SDL_SCANCODE_A)));
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return std::string(1, static_cast<char>('1' + (sc - SDL_SCANCODE_1)));
  if (sc == SDL_SCANCODE_0) return std::string("0");
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12)
    return "F" + std::to_string(1 + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_SPACE: return "Space";
    case SDL_SCANCODE_ESCAPE: return "Escape";
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return "Return";
    case SDL_SCANCODE_TAB: return "Tab";
    case SDL_SCANCODE_BACKSPACE: return "Backspace";
    case SDL_SCANCODE_DELETE: return "Delete";
    case SDL_SCANCODE_INSERT: return "Insert";
    case SDL_SCANCODE_HOME: return "Home";
    case SDL_SCANCODE_END: return "End";
    case SDL_SCANCODE_PAGEUP: return "PageUp";
    case SDL_SCANCODE_PAGEDOWN: return "PageDown";
    case SDL_SCANCODE_LEFT: return "Left";
    case SDL_SCANCODE_RIGHT: return "Right";
    case SDL_SCANCODE_UP: return "Up";
    case SDL_SCANCODE_DOWN: return "Down";
    case SDL_SCANCODE_LSHIFT: return "LeftShift";
    case SDL_SCANCODE_RSHIFT: return "RightShift";
    case SDL_SCANCODE_LCTRL: return "LeftControl";
    case SDL_SCANCODE_RCTRL: return "RightControl";
    case SDL_SCANCODE_LALT: return "LeftAlt";
    case SDL_SCANCODE_RALT: return "RightAlt";
    case SDL_SCANCODE_MINUS: return "Minus";
    case SDL_SCANCODE_EQUALS: return "Equals";
    case SDL_SCANCODE_COMMA: return "Comma";
    case SDL_SCANCODE_PERIOD: return "Period";
    case SDL_SCANCODE_SLASH: return "Slash";
    case SDL_SCANCODE_BACKSLASH: return "Backslash";
    case SDL_SCANCODE_SEMICOLON: return "Semicolon";
    case SDL_SCANCODE_APOSTROPHE: return "Quote";
    case SDL_SCANCODE_LEFTBRACKET: return "LeftBracket";
    case SDL_SCANCODE_RIGHTBRACKET: return "RightBracket";
    case SDL_SCANCODE_GRAVE: return "BackQuote";
    case SDL_SCANCODE_PAUSE: return "Pause";
    case SDL_SCANCODE_APPLICATION:
    case SDL_SCANCODE_MENU: return "Menu";
    case SDL_SCANCODE_AC_BACK: return "Back";
    default: return std::nullopt;
  }
}

void InputMapper::KeyDown(const std::string& key) {
  if (held_[key]++ == 0) input_.PushKeyDown(key);
}

void InputMapper::KeyUp(const std::string& key) {
  auto it = held_.find(key);
  if (it == held_.end() || it->second <= 0) return;
  if (--it->second == 0) {
    held_.erase(it);
    input_.PushKeyUp(key);
  }
}

int InputMapper::FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create) {
  const auto key = std::make_pair(touch, finger);
  auto it = fingers_.find(key);
  if (it != fingers_.end()) return it->second;
  if (!create) return -1;
  // Small ids, reused from 1 once every finger is up, as phones number touches.
  if (fingers_.empty()) nextFinger_ = 1;
  const int id = nextFinger_++;
  fingers_.emplace(key, id);
  return id;
}

bool InputMapper::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      mouse_ = ToPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input_.PushMouseMove(mouse_);
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;
      const int button = e.button.button == SDL_BUTTON_LEFT     ? 0
                         : e.button.button == SDL_BUTTON_RIGHT  ? 1
                         : e.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                : -1;
      if (button < 0) return true;
      mouse_ = ToPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      input_.PushMouseMove(mouse_);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        input_.PushMouseDown(mouse_, button);
        if (button == 0) mouseHeld_ = true;
      } else {
        input_.PushMouseUp(mouse_, button);
        if (button == 0) mouseHeld_ = false;
      }
      return true;
    }
    case SDL_MOUSEWHEEL:
      input_.PushScroll(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                            ? -static_cast<float>(e.wheel.y)
                            : static_cast<float>(e.wheel.y));
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const glm::vec2 p = ToPixels(e.tfinger.x * static_cast<float>(pointWidth_),
                                   e.tfinger.y * static_cast<float>(pointHeight_));
      const int id = FingerId(e.tfinger.touchId, e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return true;  // a finger that went down before the window saw it
      if (e.type == SDL_FINGERDOWN) input_.PushTouchDown(id, p);
      else if (e.type == SDL_FINGERMOTION) input_.PushTouchMove(id, p);
      else {
        input_.PushTouchUp(id, p);
        fingers_.erase({e.tfinger.touchId, e.tfinger.fingerId});
      }
      return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return true;  // the model knows a held key is held
      const auto name = KeyName(e.key.keysym.scancode);
      if (!name) return true;
      if (e.type == SDL_KEYDOWN) KeyDown(*name);
      else KeyUp(*name);
      return true;
    }
    case SDL_CONTROLLERDEVICEADDED: {
      if (SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which)) {
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        if (pads_.count(id)) SDL_GameControllerClose(pad);
        else pads_[id] = pad;
      }
      return true;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = pads_.find(e.cdevice.which);
      if (it != pads_.end()) {
        SDL_GameControllerClose(it->second);
        pads_.erase(it);
        // A pad pulled out mid-turn must not leave the view spinning.
        leftStick_ = rightStick_ = glm::vec2(0.f);
        input_.PushAxis("Horizontal", 0.f);
        input_.PushAxis("Vertical", 0.f);
      }
      return true;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      PadButton(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    case SDL_CONTROLLERAXISMOTION: PadAxis(e.caxis.axis, e.caxis.value); return true;
    default: return false;
  }
}

void InputMapper::PadButton(Uint8 button, bool down) {
  const char* key = nullptr;
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: key = "Space"; break;
    case SDL_CONTROLLER_BUTTON_B:
    case SDL_CONTROLLER_BUTTON_START: key = "Escape"; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: key = "Left"; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: key = "Right"; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: key = "Up"; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: key = "Down"; break;
    default: return;
  }
  if (down) KeyDown(key);
  else KeyUp(key);
}

void InputMapper::PadAxis(Uint8 axis, Sint16 value) {
  const float v = StickValue(value);
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      if (v != leftStick_.x) input_.PushAxis("Horizontal", v);
      leftStick_.x = v;
      break;
    case SDL_CONTROLLER_AXIS_LEFTY:
      // Pads count down as positive; the game's "Vertical" is up.
      if (-v != leftStick_.y) input_.PushAxis("Vertical", -v);
      leftStick_.y = -v;
      break;
    case SDL_CONTROLLER_AXIS_RIGHTX: rightStick_.x = v; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: rightStick_.y = -v; break;
    default: break;
  }
}

void InputMapper::BeginFrame() {
  const float deflection = glm::length(rightStick_);
  // A flick: the stick goes most of the way out from rest. It has to come back near the
  // centre before the next one counts, so holding it out makes one swipe, not a stream.
  if (deflection < 0.3f) flickArmed_ = true;
  if (flickArmed_ && deflection > 0.8f && swipeFrame_ < 0) {
    flickArmed_ = false;
    swipeDirection_ = rightStick_ / deflection;
    swipeFrame_ = 0;
  }
  if (swipeFrame_ < 0) return;
  const glm::vec2 centre(static_cast<float>(pixelWidth_) * 0.5f,
                         static_cast<float>(pixelHeight_) * 0.5f);
  const float step = kSwipeStep * static_cast<float>(std::min(pixelWidth_, pixelHeight_));
  const glm::vec2 at = centre + swipeDirection_ * (step * static_cast<float>(swipeFrame_));
  if (swipeFrame_ == 0) input_.PushTouchDown(kSwipeFinger, at);
  else if (swipeFrame_ <= kSwipeMoves) input_.PushTouchMove(kSwipeFinger, at);
  else input_.PushTouchUp(kSwipeFinger, centre + swipeDirection_ * (step * kSwipeMoves));
  swipeFrame_ = swipeFrame_ > kSwipeMoves ? -1 : swipeFrame_ + 1;
}

void InputMapper::ReleaseAll() {
  held_.clear();
  fingers_.clear();
  mouseHeld_ = false;
  if (swipeFrame_ >= 0) swipeFrame_ = -1;
  leftStick_ = rightStick_ = glm::vec2(0.f);
  input_.ReleaseAll();
  input_.PushAxis("Horizontal", 0.f);
  input_.PushAxis("Vertical", 0.f);
}

}  // namespace app
