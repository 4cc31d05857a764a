#include "game/match/fight/ArrowController.h"

void ArrowController::DeactiveSpawnArrow() {}
