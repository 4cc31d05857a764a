#include "game/match/FishInfoController.h"

void FishInfoController::SetFishInfo(std::string, float) {}
void FishInfoController::ShowInfo(float) {}
engine::Routine FishInfoController::WaitToClose(float) { co_return; }
