#include "game/ads/ShowADOnAnyWhere.h"

#include "engine/core/Engine.h"
#include "game/ads/AdTriggerWiring.h"
#include "game/ads/VestaADManager.h"
#include "game/ads/Vesta_KuoZhan.h"

void ShowADOnAnyWhere::Start() {
  WireEveryButtonTo(engine(), [] { VestaADManager::ShowADOnAnyWhere(); });
}

void ShowADOnAnyWhere::Reset() {
  Vesta_KuoZhan::Zero(transform());
  gameObject()->SetName("ShowADOnAnyWhere");
}
