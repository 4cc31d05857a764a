#include "game/match/ArrowController.h"

void ArrowController::DeactiveSpawnArrow() {}
