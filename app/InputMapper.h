#pragma once
// SDL's devices fed into the engine's input model: the mouse as the primary pointer, touches,
// keys by the model's names, and a gamepad. Window points are turned into drawable pixels
// with y up, as the engine counts them.
//
// The gamepad: the left stick drives the "Horizontal" and "Vertical" axes (the look control),
// A is "Space" (the fishing button), B and Start are "Escape", the d-pad is the arrow keys,
// and a flick of the right stick becomes a swipe: a short finger drag across the screen's
// middle, spread over a few frames so the swipe recogniser sees a press, a move and a
// release, as from a real finger.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <SDL.h>
#include <glm/vec2.hpp>

namespace engine {
class Engine;
class Input;
}  // namespace engine

namespace app {

class InputMapper {
 public:
  explicit InputMapper(engine::Engine& engine);
  ~InputMapper();
  InputMapper(const InputMapper&) = delete;
  InputMapper& operator=(const InputMapper&) = delete;

  // The drawable in pixels and the window in points.
  void SetSurface(int pixelWidth, int pixelHeight, int pointWidth, int pointHeight);

  // Feeds one SDL event; true if it was an input event (handled or deliberately ignored).
  bool Handle(const SDL_Event& event);
  // Once per frame, before the engine steps: advances a synthesised swipe.
  void BeginFrame();
  // Focus lost: let go of everything, here and in the model.
  void ReleaseAll();

  // The mouse position in engine pixels (y up), for the front end's own overlays.
  glm::vec2 mousePixels() const { return mouse_; }
  bool mouseHeld() const { return mouseHeld_; }
  int gamepads() const { return static_cast<int>(pads_.size()); }
  // The open pads, by joystick id (the rumble service shakes them).
  const std::map<SDL_JoystickID, SDL_GameController*>& pads() const { return pads_; }

  // The model's name for a key, or nothing for keys the game does not know.
  static std::optional<std::string> KeyName(SDL_Scancode scancode);
  // Window points (from the top left) to engine pixels (from the bottom left).
  glm::vec2 ToPixels(float x, float y) const;

  static constexpr int kSwipeFinger = 1 << 20;  // the gamepad's pretend finger
  static constexpr float kStickDeadZone = 0.2f;

 private:
  void KeyDown(const std::string& key);
  void KeyUp(const std::string& key);
  void PadButton(Uint8 button, bool down);
  void PadAxis(Uint8 axis, Sint16 value);
  int FingerId(SDL_TouchID touch, SDL_FingerID finger, bool create);

  engine::Engine& engine_;
  engine::Input& input_;
  int pixelWidth_ = 1280, pixelHeight_ = 720;
  int pointWidth_ = 1280, pointHeight_ = 720;
  glm::vec2 mouse_{0.f};
  bool mouseHeld_ = false;

  // Keys held by more than one source (A and Space) are released when the last lets go.
  std::map<std::string, int> held_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  int nextFinger_ = 1;
  std::map<SDL_JoystickID, SDL_GameController*> pads_;
  glm::vec2 leftStick_{0.f};
  glm::vec2 rightStick_{0.f};
  bool flickArmed_ = true;
  // The swipe being played: direction and the frame it is on (-1 when none).
  glm::vec2 swipeDirection_{0.f};
  int swipeFrame_ = -1;
};

}  // namespace app
