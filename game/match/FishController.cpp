#include "game/match/FishController.h"

void FishController::Start() {}
void FishController::Update() {}
void FishController::StartFishing() {}
void FishController::StopFishing() {}
void FishController::ChangeHealth(float) {}
void FishController::SwipeChange() {}
