#include "game/match/BobbersController.h"

void BobbersController::Start() {}
void BobbersController::Emit(glm::vec3) {}
void BobbersController::Emit() {}
void BobbersController::SetTextMesh(std::string) {}
