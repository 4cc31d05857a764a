#include "game/foundation/RunOnState.h"

namespace Tarn::Utils {

void RunOnState::Awake() {
  if (Run == RunType::OnAwake) RunMethod();
}

void RunOnState::OnEnable() {
  if (Run == RunType::OnEnable) RunMethod();
}

void RunOnState::Start() {
  if (Run == RunType::OnStart) RunMethod();
  if (Run == RunType::Periodically) StartCoroutine(PeriodicUpdate());
}

void RunOnState::Update() {
  if (Run == RunType::OnUpdate) RunMethod();
}

void RunOnState::FixedUpdate() {
  if (Run == RunType::OnFixedUpdate) RunMethod();
}

engine::Routine RunOnState::PeriodicUpdate() {
  for (;;) {
    RunMethod();
    co_await engine::WaitForSeconds{RunFrequency};
  }
}

}  // namespace Tarn::Utils
