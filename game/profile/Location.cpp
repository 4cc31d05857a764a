#include "game/profile/Location.h"

#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace {

// The asset is hand-edited; a field of the wrong kind keeps its default instead of throwing
// the whole list away.
template <class T>
void ReadField(const nlohmann::json& record, const char* field, T& out, engine::Log& log,
               const std::string& where) {
  auto it = record.find(field);
  if (it == record.end()) return;
  const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_number_integer();
  if (!fits) {
    log.Warning(where + ": field '" + field + "' has the wrong type and keeps its default");
    return;
  }
  out = it->get<T>();
}

}  // namespace

std::vector<Location> Location::LoadAll(engine::Engine& engine, std::string_view resource) {
  std::vector<Location> out;
  const std::string name(resource);
  const auto text = engine.resources().LoadText(resource);
  if (!text) {
    engine.log().Error("Location data '" + name + "' not found");
    return out;
  }
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("locations") || !doc["locations"].is_array()) {
    engine.log().Error("Location data '" + name + "' is not a list of locations");
    return out;
  }
  for (const auto& record : doc["locations"]) {
    const std::string where = name + " location " + std::to_string(out.size());
    Location location;
    if (!record.is_object()) {
      engine.log().Warning(where + " is not a record");
      out.push_back(location);
      continue;
    }
    ReadField(record, "maxLevel", location.maxLevel, engine.log(), where);
    ReadField(record, "isOpened", location.isOpened, engine.log(), where);
    ReadField(record, "isFreeOpened", location.isFreeOpened, engine.log(), where);
    ReadField(record, "countOfGreatFishs", location.countOfGreatFishs, engine.log(), where);
    ReadField(record, "neededCountOfGreatToOpen", location.neededCountOfGreatToOpen, engine.log(), where);
    ReadField(record, "neededPlayerLevel", location.neededPlayerLevel, engine.log(), where);
    if (auto rewards = record.find("rewards"); rewards != record.end() && rewards->is_array()) {
      for (const auto& step : *rewards) {
        LocationReward reward;
        if (step.is_object()) {
          ReadField(step, "endLevel", reward.endLevel, engine.log(), where);
          ReadField(step, "reward", reward.reward, engine.log(), where);
        }
        location.rewards.push_back(reward);
      }
    }
    out.push_back(std::move(location));
  }
  return out;
}
