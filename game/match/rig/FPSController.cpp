#include "game/match/rig/FPSController.h"

#include <algorithm>

#include <glm/trigonometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {
// Share of the way to the target the view moves each frame at normal speed.
constexpr float kSmoothing = 0.25f;
}  // namespace

void FPSController::Start() {
  originalRotation = transform().localRotation;
  // The joystick is on screen exactly while it does something.
  if (auto* joystick = JoystickGO.get()) joystick->SetActive(isActive);
}

void FPSController::Update() {
  if (!isActive) return;
  const engine::Input& input = engine().System<engine::Input>();
  const float dt = engine().clock().deltaTime();
  x = input.GetAxis("Horizontal") * RotationMult * dt;
  y = input.GetAxis("Vertical") * RotationMult * dt;
  rotationXtemp += x * sensitivityXMult;
  rotationYtemp += y * sensitivityYMult;

  // Scaled by the time scale so that a paused game holds the view where it is.
  const float timeScale = engine().clock().timeScale();
  rotationX += timeScale * (rotationXtemp - rotationX) * kSmoothing;
  rotationY += timeScale * (rotationYtemp - rotationY) * kSmoothing;

  if (rotationX >= 360.f || rotationX <= -360.f) {
    rotationX = 0.f;
    rotationXtemp = 0.f;
  }
  // The targets are clamped too, so that pushing against a limit stores nothing to unwind.
  rotationX = ClampAngle(rotationX, minimumX, maximumX);
  rotationXtemp = ClampAngle(rotationXtemp, minimumX, maximumX);
  rotationY = ClampAngle(rotationY, minimumY, maximumY);
  rotationYtemp = ClampAngle(rotationYtemp, minimumY, maximumY);

  if (auto* target = m_transform.get()) {
    const glm::quat turn = glm::angleAxis(glm::radians(rotationX), glm::vec3(0.f, 1.f, 0.f));
    const glm::quat tilt = glm::angleAxis(glm::radians(rotationY), glm::vec3(-1.f, 0.f, 0.f));
    target->transform().localRotation = originalRotation * turn * tilt;
  }
}

void FPSController::SetActiveControl(bool active) {
  isActive = active;
  if (auto* joystick = JoystickGO.get()) joystick->SetActive(active);
}

float FPSController::ClampAngle(float angle, float min, float max) {
  if (angle < -360.f) angle += 360.f;
  if (angle > 360.f) angle -= 360.f;
  // Not std::clamp: limits a scene has crossed must not be undefined behaviour.
  return std::min(std::max(angle, min), max);
}

std::optional<nlohmann::json> FPSController::DescribeState() const {
  return nlohmann::json{{"active", isActive}, {"yaw", rotationX}, {"pitch", rotationY}};
}
