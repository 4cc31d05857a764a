#pragma once
// A curve over keys, as designers draw them: each key has a time, a value and the slopes the
// curve leaves it with and arrives at the next one with; between keys the curve is a cubic
// Hermite segment. Before the first key and after the last the curve holds their values.

#include <vector>

namespace engine {

struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;   // slope arriving at this key
  float outTangent = 0.f;  // slope leaving it
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<CurveKey> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Starts at (t0, v0) with the given slope and settles flat on (t1, v1): a wheel thrown hard
  // that slows to a stop.
  static AnimationCurve EaseOut(float t0, float v0, float t1, float v1, float startSlope);

  // An empty curve is 0 everywhere.
  float Evaluate(float t) const;
  const std::vector<CurveKey>& keys() const { return keys_; }

 private:
  std::vector<CurveKey> keys_;  // sorted by time
};

}  // namespace engine
