#pragma once
// Turns a quick drag of the primary pointer, or an arrow key, into a left, right, up or down
// swipe while the match waits for one.

#include <functional>

#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Input;
}  // namespace engine

class TouchController : public engine::Component {
 public:
  // Connects the component's own direction handlers first, so they run before the match's.
  void Awake() override;
  void Update() override;

  // Own direction handlers: sound, log line, camera shake, then Swiped.
  void OnMoveLeft();
  void OnMoveRight();
  void OnMoveUp();
  void OnMoveDown();

  engine::Event<> MoveLeft;
  engine::Event<> MoveRight;
  engine::Event<> MoveUp;
  engine::Event<> MoveDown;
  engine::Event<> Swiped;  // once per recognised swipe, any direction

  // Whether the match waits for a swipe (its swipeShowNow); the scene builder points it at the
  // match controller. Unset, no drag counts.
  std::function<bool()> isSwipeAwaited;

  float neededDelta = 200.f;  // pixels along one axis, exclusive
  glm::vec3 startTouchPosition{0.f};
  float timer = 0.f;
  float timeToRetouch = 0.8f;
  bool isDown = false;

 private:
  // The released drag's direction action, or none when it was too short.
  void Classify(const glm::vec3& current);
  // The first of this frame's arrow keys as a swipe; true when one was pressed.
  bool AnswerByKey(const engine::Input& input);
  void Recognised(const char* logLine);
  engine::ScopedConnection moves_[4];  // its own swipes to its own reactions
};
