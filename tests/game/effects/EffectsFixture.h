#pragma once
// A bare engine stepped at 60 frames a second, for the scene-dressing components.

#include "engine/core/Engine.h"

struct EffectsScene {
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
  }
  engine::Engine e;
};
