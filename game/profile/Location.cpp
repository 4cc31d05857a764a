#include "game/profile/Location.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/DataFields.h"

std::vector<Location> Location::LoadAll(engine::Engine& engine, std::string_view resource) {
  std::vector<Location> out;
  const std::string name(resource);
  const auto text = engine.resources().LoadText(resource);
  if (!text) {
    engine.log().Error("Location data '" + name + "' not found");
    return out;
  }
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("locations") ||
      !doc["locations"].is_array()) {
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
    // The asset is hand-edited; a field of the wrong kind keeps its default instead of throwing
    // the whole list away.
    const engine::DataFields fields(record, engine.log(), where);
    fields.Read("maxLevel", location.maxLevel);
    fields.Read("isOpened", location.isOpened);
    fields.Read("isFreeOpened", location.isFreeOpened);
    fields.Read("countOfGreatFishs", location.countOfGreatFishs);
    fields.Read("neededCountOfGreatToOpen", location.neededCountOfGreatToOpen);
    fields.Read("neededPlayerLevel", location.neededPlayerLevel);
    if (auto rewards = record.find("rewards"); rewards != record.end() && rewards->is_array()) {
      for (const auto& step : *rewards) {
        LocationReward reward;
        const engine::DataFields stepFields(
            step, engine.log(), where + " reward " + std::to_string(location.rewards.size()));
        stepFields.Read("endLevel", reward.endLevel);
        stepFields.Read("reward", reward.reward);
        location.rewards.push_back(reward);
      }
    } else if (rewards != record.end()) {
      engine.log().Warning(where + ": field 'rewards' is not a list and keeps its default");
    }
    out.push_back(std::move(location));
  }
  return out;
}
