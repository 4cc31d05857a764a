#pragma once
// A component whose one job (RunMethod) the scene schedules: at creation, on enable, at
// start, every frame, every physics step, or every RunFrequency seconds of game time from
// start on.

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"

namespace Tarn::Utils {

enum class RunType {
  None = 0,
  OnAwake = 1,
  OnEnable = 2,
  OnStart = 3,
  OnUpdate = 4,
  OnFixedUpdate = 5,
  Periodically = 100,
};

class RunOnState : public engine::Component {
 public:
  RunType Run = RunType::None;
  float RunFrequency = 1.0f;  // seconds of game time between periodic runs; read before each wait

  virtual void RunMethod() = 0;

 protected:
  // Deriving classes that override a hook call the base version too.
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Runs at once, then after every wait, for as long as the object is active. Deactivation
  // stops it for good: it is started once, at start.
  engine::Routine PeriodicUpdate();
};

}  // namespace Tarn::Utils
