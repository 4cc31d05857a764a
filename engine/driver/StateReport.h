#pragma once
// The observable state of a run as one JSON object: what --state and the script driver's
// "state" command print, and what end-to-end tests read.

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

class Engine;

// scene, timeScale, gameTime and prefs (every preference key to its number or text).
nlohmann::json BasicState(Engine& engine);

// The state as one line of JSON. Texts come from saves and scripts and need not be valid
// UTF-8; a bad byte is printed as U+FFFD instead of stopping the run.
std::string StateLine(const nlohmann::json& state);

}  // namespace engine
