#include "engine/physics/BallBoxOverlap.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

namespace {
// Far wider than the narrow phase's error at the game's sizes (a millimetre and a little of
// the reach), far narrower than anything a player could see.
constexpr float kUnsureBand = 2e-3f;
constexpr float kUnsureShare = 1e-3f;
}  // namespace

BallBoxOverlap JudgeBallAgainstBox(const glm::vec3& centreInBox, float radius,
                                   const glm::vec3& coreHalf, float rounding) {
  const float reach = radius + rounding;
  const glm::vec3 nearest = glm::clamp(centreInBox, -coreHalf, coreHalf);
  const float distance = glm::length(centreInBox - nearest);
  if (!std::isfinite(distance) || !std::isfinite(reach) || reach <= 0 || coreHalf.x < 0 ||
      coreHalf.y < 0 || coreHalf.z < 0)
    return BallBoxOverlap::Unsure;
  const float band = kUnsureBand + kUnsureShare * reach;
  if (distance < reach - band) return BallBoxOverlap::Overlap;
  if (distance > reach + band) return BallBoxOverlap::Apart;
  return BallBoxOverlap::Unsure;
}

}  // namespace engine
