#include "game/match/StartFishingSliderController.h"

void StartFishingSliderController::Awake() {}
void StartFishingSliderController::Update() {}
void StartFishingSliderController::Casting() {}
void StartFishingSliderController::EndCast() {}
bool StartFishingSliderController::CheckIsInTarget() { return false; }
void StartFishingSliderController::SetTargetPosition() {}
void StartFishingSliderController::StartReelAudio() {}
