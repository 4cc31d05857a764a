/*
 * Each frame adds a small turn about the vertical: 40 degrees per second over 0.02 s gives 0.8
 * degrees.
 */
#include "game/menu/ShopTurntable.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"

void ShopTurntable::Update() {
  const float step =
      glm::radians(degreesPerSecond * static_cast<float>(engine().clock().unscaledDeltaTime()));
  transform().localRotation =
      glm::angleAxis(step, glm::vec3(0.f, 1.f, 0.f)) * transform().localRotation;
}
