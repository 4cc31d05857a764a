#include "engine/core/Clock.h"

namespace engine {

void Clock::BeginFrame(double realDelta) {
  realDelta = std::max(0.0, realDelta);
  ++frameCount_;
  unscaledDelta_ = realDelta;
  unscaledTime_ += realDelta;
  deltaTime_ = static_cast<float>(std::min<double>(realDelta, maximumDeltaTime) * timeScale_);
  time_ += deltaTime_;
  accumulator_ += deltaTime_;
}

int Clock::TakeFixedSteps() {
  if (fixedDeltaTime <= 0) return 0;
  const double cap = std::max<double>(maximumDeltaTime, fixedDeltaTime);
  accumulator_ = std::min(accumulator_, cap);
  int steps = 0;
  // A small tolerance keeps 0.02 + 0.02 + 0.02 from missing its third step to rounding.
  while (accumulator_ + 1e-9 >= fixedDeltaTime) {
    accumulator_ -= fixedDeltaTime;
    ++steps;
  }
  return steps;
}

}  // namespace engine
