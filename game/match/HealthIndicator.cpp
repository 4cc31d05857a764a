#include "game/match/HealthIndicator.h"

void HealthIndicator::Init() {}
engine::Routine HealthIndicator::cr_Show() { co_return; }
engine::Routine HealthIndicator::cr_Hide() { co_return; }
float HealthIndicator::value() const { return 0.f; }
void HealthIndicator::SetValue(float) {}
