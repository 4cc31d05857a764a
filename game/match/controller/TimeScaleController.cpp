/*
 * Drives the engine clock from one stored speed, tempTimeScale: pausing writes 0 to the clock but
 * leaves that value alone, so unpausing brings back slow motion if it was set.
 */
#include "game/match/controller/TimeScaleController.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/foundation/ClaimInstance.h"

void TimeScaleController::Awake() {
  Tarn::Utils::RegisterIfFree(instance, *this);
  tempTimeScale = curtentTimeScale;
}

void TimeScaleController::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

void TimeScaleController::SetPause(bool isSet) {
  const float scale = isSet ? 0.f : tempTimeScale;
  engine().clock().SetTimeScale(scale);
  curtentTimeScale = scale;
}

// Only stores the value; the clock keeps its speed until ApplyTempTimeScale or SetPause(false)
// runs.
void TimeScaleController::SetTempTimeScale(float f) { tempTimeScale = f; }

void TimeScaleController::ApplyTempTimeScale() {
  if (auto* effect = slowMotionScreenEffectGO.get()) effect->SetActive(tempTimeScale < 1.f);
  engine().clock().SetTimeScale(tempTimeScale);
}

std::optional<nlohmann::json> TimeScaleController::DescribeState() const {
  return nlohmann::json{{"curtentTimeScale", curtentTimeScale}, {"tempTimeScale", tempTimeScale}};
}
