#include "scenes/world/WorldNoise.h"

#include <cmath>

namespace scenes {

namespace {

std::uint32_t Mix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

float Smooth(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

float WorldNoise::Hash(int x, int z) const {
  const std::uint32_t h = Mix(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^
                              Mix(static_cast<std::uint32_t>(z) * 0x85ebca77u ^ Mix(seed_)));
  return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

float WorldNoise::Value(float x, float z) const {
  const float fx = std::floor(x), fz = std::floor(z);
  const int ix = static_cast<int>(fx), iz = static_cast<int>(fz);
  const float tx = Smooth(x - fx), tz = Smooth(z - fz);
  const float a = Hash(ix, iz), b = Hash(ix + 1, iz);
  const float c = Hash(ix, iz + 1), d = Hash(ix + 1, iz + 1);
  const float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return (top + (bottom - top) * tz) * 2.f - 1.f;
}

float WorldNoise::Fractal(float x, float z, int octaves) const {
  float sum = 0, amplitude = 1, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave is shifted so that the lattice points of the octaves never line up.
    sum += amplitude * Value(x + 17.31f * static_cast<float>(i), z - 9.73f * static_cast<float>(i));
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.03f;
    z *= 2.03f;
  }
  return norm > 0 ? sum / norm : 0;
}

}  // namespace scenes
