/*
 * Turns pointer drags and key presses into swipe events. Update samples where a drag starts, and
 * on a release that the match is waiting for it hands the end point to Classify, which raises at
 * most one direction event. A key press raises the same events, so both inputs share one path from
 * there. The handlers connected in Awake all end in Recognised, which gives the feedback and then
 * raises Swiped.
 */
#include "game/match/fight/TouchController.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/match/audio/AudioController.h"

void TouchController::Awake() {
  moves_[0] = MoveLeft.ConnectScoped(this, &TouchController::OnMoveLeft);
  moves_[1] = MoveRight.ConnectScoped(this, &TouchController::OnMoveRight);
  moves_[2] = MoveUp.ConnectScoped(this, &TouchController::OnMoveUp);
  moves_[3] = MoveDown.ConnectScoped(this, &TouchController::OnMoveDown);
}

void TouchController::Update() {
  engine::Engine& e = engine();
  const engine::Input& input = e.System<engine::Input>();
  if (isDown) timer += e.clock().deltaTime();

  // Without a screen to drag on, an arrow key (W A S D, a gamepad's d-pad) answers a hint the
  // way a swipe would.
  if (e.clock().timeScale() > 0.f && isSwipeAwaited && isSwipeAwaited() && AnswerByKey(input))
    return;

  const glm::vec3 current(input.pointerPosition(), 0.f);
  // Re-sampling a held finger keeps only quick drags: a slow one never covers the distance
  // within one window.
  if (input.pointerPressedThisFrame() || timer >= timeToRetouch) {
    isDown = true;
    startTouchPosition = current;
    timer = 0.f;
    return;
  }
  // A release while game time stands still, or while no swipe is awaited, is not judged.
  if (!input.pointerReleasedThisFrame() || e.clock().timeScale() <= 0.f) return;
  if (!isSwipeAwaited || !isSwipeAwaited()) return;
  // Stops the timer, so the start point is not sampled again until the next press.
  isDown = false;
  Classify(current);
}

// The differences are start minus end, so a positive dx is a drag to the left and a positive dy
// one towards smaller y. With neededDelta 200, a drag from x 600 to 350 gives dx 250 and raises
// MoveLeft; one to x 400 gives exactly 200 and raises nothing on that axis.
void TouchController::Classify(const glm::vec3& current) {
  const float dx = startTouchPosition.x - current.x;
  const float dy = startTouchPosition.y - current.y;
  // Horizontal first: a diagonal drag answers a side hint.
  if (dx > neededDelta) {
    MoveLeft.Raise();
  } else if (dx < -neededDelta) {
    MoveRight.Raise();
  } else if (dy > neededDelta) {
    MoveDown.Raise();
  } else if (dy < -neededDelta) {
    MoveUp.Raise();
  }
}

bool TouchController::AnswerByKey(const engine::Input& input) {
  struct KeyAnswer {
    const char* arrow;
    const char* letter;
    engine::Event<>* move;
  };
  // The table's order decides when several keys go down in one frame: the first match is raised
  // and the rest are dropped, so a frame yields one swipe at most.
  for (const KeyAnswer& k : {KeyAnswer{"Left", "A", &MoveLeft}, KeyAnswer{"Right", "D", &MoveRight},
                             KeyAnswer{"Up", "W", &MoveUp}, KeyAnswer{"Down", "S", &MoveDown}})
    if (input.GetKeyDown(k.arrow) || input.GetKeyDown(k.letter)) {
      k.move->Raise();
      return true;
    }
  return false;
}

void TouchController::OnMoveLeft() { Recognised("moveLeft"); }
void TouchController::OnMoveRight() { Recognised("moveRight"); }
void TouchController::OnMoveUp() { Recognised("moveUp"); }
void TouchController::OnMoveDown() { Recognised("moveDown"); }

void TouchController::Recognised(const char* logLine) {
  AudioController::PlaySwipeAudio();
  engine().log().Info(logLine);
  if (engine::Camera* camera = engine::Camera::main(engine()))
    engine::ShakeRotation(camera->transform(), 0.5f, 5.f, 5, 5.f, true);
  Swiped.Raise();
}
