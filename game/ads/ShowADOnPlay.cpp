#include "game/ads/ShowADOnPlay.h"

#include "engine/core/Engine.h"
#include "game/ads/AdTriggerWiring.h"
#include "game/ads/VestaADManager.h"
#include "game/ads/Vesta_KuoZhan.h"

void ShowADOnPlay::Start() {
  WireEveryButtonTo(engine(), [] { VestaADManager::ShowADOnPlay(); });
}

void ShowADOnPlay::Reset() {
  Vesta_KuoZhan::Zero(transform());
  gameObject()->SetName("ShowADOnPlay");
}
