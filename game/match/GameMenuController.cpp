#include "game/match/GameMenuController.h"

void GameMenuController::Awake() {}
void GameMenuController::Start() {}

void GameMenuController::SetActiveFreeInterface(bool) {}
void GameMenuController::SetTension(float) {}
void GameMenuController::SetTensionFillZoneColor(engine::Color) {}
void GameMenuController::SetFishingButtonText(std::string) {}
void GameMenuController::RotateRotator(float) {}

void GameMenuController::ShowPoppupInfo(int) {}
void GameMenuController::ShowPoppupInfo(int, float) {}
void GameMenuController::ShowStrikeText() {}
void GameMenuController::ShowPerfectThrowText() {}
void GameMenuController::ShowExcellentSwipeText() {}
void GameMenuController::ShowWrongSwipeText() {}

void GameMenuController::ShowSwipe(bool) {}
void GameMenuController::StopShowSwipe(bool) {}
engine::Routine GameMenuController::ShakeBobber() { co_return; }

void GameMenuController::ShowGreatFishInfo() {}
void GameMenuController::ShowEndGameMenu() {}
void GameMenuController::SetActiveNextLevelButton(bool) {}
void GameMenuController::LoseContinueMenuShow() {}
void GameMenuController::DeactiveObjects() {}

void GameMenuController::OnPauseButtonClick() {}
void GameMenuController::OnNextLevelButtonClick() {}
void GameMenuController::OnAutoCompleteButtonClick() {}
void GameMenuController::LoadScene(std::string) {}

float GameMenuController::ClampAngle(float a) { return a; }
