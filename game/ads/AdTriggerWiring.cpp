#include "game/ads/AdTriggerWiring.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void WireEveryButtonTo(engine::Engine& engine, const std::function<void()>& request) {
  for (engine::ui::Button* b : engine.FindObjectsOfType<engine::ui::Button>(true))
    b->onClick.Connect(request);
  for (engine::ui::Toggle* t : engine.FindObjectsOfType<engine::ui::Toggle>(true))
    t->onValueChanged.Connect([request](bool) { request(); });
}
