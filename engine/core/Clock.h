#pragma once
// Game time and real time. The loop owns the clock: it is advanced once per frame with the
// real frame time, and nothing else in the game reads a system clock.

#include <algorithm>
#include <cstdint>

namespace engine {

class Clock {
 public:
  // Starts a frame that lasted realDelta seconds of real time.
  void BeginFrame(double realDelta);

  // Seconds of game time this frame (the fixed step while fixed updates run).
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  // The frame's real time exactly as the loop gave it (a replay repeats it to the bit).
  double unscaledDeltaSeconds() const { return unscaledDelta_; }
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double unscaledTime() const { return unscaledTime_; }
  double fixedTime() const { return fixedTime_; }
  std::int64_t frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = std::max(0.f, scale); }

  // Fixed steps owed for this frame; the accumulator is clamped so that a long stall does
  // not make the simulation race to catch up.
  int TakeFixedSteps();
  void SetInFixedStep(bool inFixed) { inFixedStep_ = inFixed; }
  void AdvanceFixedTime() { fixedTime_ += fixedDeltaTime; }

  float fixedDeltaTime = 0.02f;      // game seconds per physics step
  float maximumDeltaTime = 1.f / 3;  // longest frame the game simulates in one go

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  double unscaledDelta_ = 0;
  float deltaTime_ = 0;
  float timeScale_ = 1;
  double accumulator_ = 0;
  std::int64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
