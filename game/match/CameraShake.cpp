#include "game/match/CameraShake.h"

void CameraShake::ShakeCamera(float) {}
