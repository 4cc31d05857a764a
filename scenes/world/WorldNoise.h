#pragma once
// Smooth pseudo-random fields for the procedural world: hills, shore wobble, colour mottling.
// Pure functions of (seed, position), so a world rebuilt from the same seed is the same world
// on every machine, and asking for a value never shifts the game's own random sequence.

#include <cstdint>

namespace scenes {

class WorldNoise {
 public:
  explicit WorldNoise(std::uint32_t seed = 1) : seed_(seed) {}

  // Value noise in [-1, 1], smooth across cells of size 1.
  float Value(float x, float z) const;
  // Octaves of Value, each twice as fine and half as strong; about [-1, 1].
  float Fractal(float x, float z, int octaves) const;
  // Value noise along one axis (an angle around the lake, a position along a crack).
  float Value1(float t) const { return Value(t, 0.5f); }
  // A hash in [0, 1] of an integer cell, for scattering decisions.
  float Hash(int x, int z) const;

  std::uint32_t seed() const { return seed_; }

 private:
  std::uint32_t seed_;
};

}  // namespace scenes
