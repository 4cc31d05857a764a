#include "engine/driver/StateReport.h"

#include "engine/core/Engine.h"
#include "engine/platform/WallClock.h"

namespace engine {

nlohmann::json BasicState(Engine& engine) {
  nlohmann::json state;
  state["scene"] = engine.scenes().GetActiveScene().name();
  state["timeScale"] = engine.clock().timeScale();
  state["gameTime"] = engine.clock().time();
  nlohmann::json prefs = nlohmann::json::object();
  for (const auto& entry : engine.prefs().values())
    std::visit([&](const auto& v) { prefs[entry.first] = v; }, entry.second);
  state["prefs"] = prefs;
  // Only a run that was told its time shows it: the machine's clock would make every state
  // line differ.
  if (const auto* stepped = dynamic_cast<const SteppedWallClock*>(engine.Service<WallClock>()))
    state["localTime"] = WallClock::GeneralText(stepped->LocalNow());
  return state;
}

std::string StateLine(const nlohmann::json& state) {
  return state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
