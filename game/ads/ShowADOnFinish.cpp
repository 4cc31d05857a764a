#include "game/ads/ShowADOnFinish.h"

#include "game/ads/VestaADManager.h"

void ShowADOnFinish::OnEnable() { VestaADManager::ShowADOnFinish(); }
