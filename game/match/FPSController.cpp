#include "game/match/FPSController.h"

void FPSController::Start() {}
void FPSController::Update() {}
void FPSController::SetActiveControl(bool) {}
float FPSController::ClampAngle(float angle, float, float) { return angle; }
