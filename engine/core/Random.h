#pragma once
// The one random source of a run. Integer ranges exclude the upper bound, float ranges and
// Value() include both ends; a fixed seed replays a run exactly.
//
// The generator's output is fixed by the C++ standard, but the standard library's
// distributions are not: each library maps a range its own way. Ranges are therefore mapped
// here, so a seed or a recorded replay gives the same run on every platform.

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
  // A uniform draw in [0, span) for 1 <= span <= 2^32, by rejection so no value is favoured.
  std::uint32_t Below(std::uint64_t span);

  std::mt19937 rng_;
};

}  // namespace engine
