#pragma once
// Runs every tween of an engine once per frame, after the components' Update, routines and
// delayed calls (see Engine.h). Tweens made while the tweens are being stepped (in an
// OnComplete, say) take their first step on the next frame. Reached as
// engine.System<TweenSystem>(); the factories in Tweens.h find it themselves.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/tween/RotationShakes.h"
#include "engine/tween/Tween.h"

namespace engine {

class Engine;
class Object;

class TweenSystem : public EngineSystem {
 public:
  explicit TweenSystem(Engine& engine);
  ~TweenSystem() override;

  Engine& engine() const { return engine_; }

  // A new tween of the given length driven by hooks; it starts on the next step.
  TweenHandle Create(float duration, Tween::Hooks hooks);

  // Kills every tween bound to target; returns how many there were.
  int Kill(const Object& target, bool complete = false);
  void KillAll(bool complete = false);

  bool IsTweening(const Object& target) const;
  // Tweens still running (finished and killed ones drop out at the end of each step).
  std::size_t ActiveCount() const;

  RotationShakes& rotationShakes() { return shakes_; }

  SystemSlot slot() const override { return SystemSlot::Tweens; }
  void Update() override;

 private:
  Engine& engine_;
  std::vector<TweenHandle> tweens_;
  RotationShakes shakes_;
  std::uint64_t lastId_ = 0;
};

}  // namespace engine
