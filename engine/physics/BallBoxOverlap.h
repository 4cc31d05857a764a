#pragma once
// Whether a ball meets a box told from geometry alone, for the trigger test that runs every
// physics step. The box is seen as the narrow phase sees a box with a margin: its core grown
// by `rounding` in every direction, with rounded edges and corners. Near the surface the
// narrow phase's own answer carries a small error, so there the judgement is left to it.

#include <glm/vec3.hpp>

namespace engine {

enum class BallBoxOverlap { Apart, Overlap, Unsure };

// centreInBox: the ball's centre in the box's frame (the box centred at the origin, axis
// aligned). coreHalf: half the core's extents.
BallBoxOverlap JudgeBallAgainstBox(const glm::vec3& centreInBox, float radius,
                                   const glm::vec3& coreHalf, float rounding);

}  // namespace engine
