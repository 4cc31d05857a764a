#include "game/effects/RandomHorseActivate.h"

#include "engine/core/Engine.h"

void RandomHorseActivate::Start() {
  for (const auto& o : Objects) {
    const float draw = engine().random().Value();
    if (auto* object = o.get(); object && random < draw) object->SetActive(false);
  }
}
