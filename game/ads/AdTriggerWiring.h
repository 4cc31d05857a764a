#pragma once
// Every button of every loaded scene (active or not) and every toggle runs request when
// pressed or switched: what the blanket ad triggers do when they start.

#include <functional>

namespace engine {
class Engine;
}

void WireEveryButtonTo(engine::Engine& engine, const std::function<void()>& request);
