#pragma once
// The observable state of a run as one JSON object: what --state and the script driver's
// "state" command print, and what end-to-end tests read.

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// scene, timeScale, gameTime and prefs (every preference key to its number or text).
nlohmann::json BasicState(Engine& engine);

}  // namespace engine
