#pragma once
// Shared by the publisher kit's tests: the game's own data, and frames of 1/60 s.

#include "engine/core/Engine.h"

namespace publisher_test {

inline constexpr double kFrame = 1.0 / 60;

inline engine::Engine::Options GameData() {
  engine::Engine::Options o;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

inline void Seconds(engine::Engine& e, double s) {
  for (int i = 0; i < static_cast<int>(s / kFrame + 0.5); ++i) e.Step(kFrame);
}

}  // namespace publisher_test
