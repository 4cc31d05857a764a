#include "game/match/GameController.h"

void GameController::Awake() {}
void GameController::Start() {}
void GameController::Update() {}
void GameController::OnDestroy() {}

float GameController::tension() const { return _tension; }
void GameController::SetTension(float) {}

void GameController::OnFishingButtonClick() {}
void GameController::OnFishingButtonDown() {}
void GameController::OnFishingButtonUp() {}
void GameController::CheckIsCanFish() {}
void GameController::ShowAdd() {}
void GameController::ZeroSwipes() {}
void GameController::TestWin() {}
void GameController::TestLose() {}

void GameController::EndCasting(bool) {}
void GameController::StopFishing(bool) {}
void GameController::ShakeBobber() {}
void GameController::SetBobberAtStartPositionAgain() {}

void GameController::Casting() {}
void GameController::SetFishPesk() {}
engine::Routine GameController::FishMoving() { co_return; }
void GameController::GetFish() {}
void GameController::AddFishExp(bool) {}
void GameController::AddWidth(int, bool) {}
void GameController::SetFishInfo() {}
void GameController::EndGame() {}
int GameController::GetCurrentReward(int) { return 0; }
void GameController::SetRandomPlayersNames() {}
void GameController::SetRod(engine::Ref<engine::GameObject>) {}
void GameController::SetBobber(engine::Ref<engine::GameObject>) {}
