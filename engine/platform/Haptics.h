#pragma once
// Rumble on the device in the player's hands (a gamepad on the desktop, the phone itself on
// a phone). The game says how strong and for how long; a device that cannot rumble ignores
// it. The player's "rumble" setting is the game's to check before asking.

#include <vector>

namespace engine {

class Engine;

class Haptics {
 public:
  virtual ~Haptics() = default;

  // The engine's service; the recording stand-in is installed the first time it is asked for.
  static Haptics& Of(Engine& engine);

  // strength 0..1, seconds of real time.
  virtual void Rumble(float strength, float seconds) = 0;
};

// No device to shake: remembers each request, so tests and the state report can see them.
class RecordingHaptics : public Haptics {
 public:
  explicit RecordingHaptics(Engine&) {}

  struct Request {
    float strength;
    float seconds;
  };
  void Rumble(float strength, float seconds) override { requests_.push_back({strength, seconds}); }
  const std::vector<Request>& requests() const { return requests_; }

 private:
  std::vector<Request> requests_;
};

}  // namespace engine
