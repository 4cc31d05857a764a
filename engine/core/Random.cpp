#include "engine/core/Random.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

std::uint32_t Random::Below(std::uint64_t span) {
  constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
  // The largest multiple of span the generator reaches; draws at or above it would make the
  // low residues more likely, so they are drawn again (fewer than half of the draws, always).
  const std::uint64_t limit = kOutputs - kOutputs % span;
  for (;;) {
    const std::uint64_t draw = rng_();
    if (draw < limit) return static_cast<std::uint32_t>(draw % span);
  }
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
  // 2^24 + 1 equally likely steps so that 0 and 1 are both reachable.
  constexpr std::uint32_t kSteps = 1u << 24;
  return static_cast<float>(Below(std::uint64_t{kSteps} + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

glm::vec3 Random::InsideUnitSphere() {
  for (;;) {
    glm::vec3 p(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec2 Random::InsideUnitCircle() {
  for (;;) {
    glm::vec2 p(Range(-1.f, 1.f), Range(-1.f, 1.f));
    if (glm::dot(p, p) <= 1.f) return p;
  }
}

glm::vec3 Random::OnUnitSphere() {
  for (;;) {
    glm::vec3 p = InsideUnitSphere();
    const float len = glm::length(p);
    if (len > 1e-4f) return p / len;
  }
}

}  // namespace engine
