#pragma once
// The one random source of a run. Integer ranges exclude the upper bound, float ranges and
// Value() include both ends; a fixed seed replays a run exactly.

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : rng_(seed) {}

  void Seed(std::uint32_t seed) { rng_.seed(seed); }

  // [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // [min, max], both ends reachable.
  float Range(float min, float max);
  // [0, 1], both ends reachable.
  float Value();

  glm::vec3 InsideUnitSphere();
  glm::vec2 InsideUnitCircle();
  glm::vec3 OnUnitSphere();

 private:
  std::mt19937 rng_;
};

}  // namespace engine
