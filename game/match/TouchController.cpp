#include "game/match/TouchController.h"

void TouchController::Awake() {}
void TouchController::Update() {}
void TouchController::OnMoveLeft() {}
void TouchController::OnMoveRight() {}
void TouchController::OnMoveUp() {}
void TouchController::OnMoveDown() {}
