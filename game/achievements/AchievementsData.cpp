#include "game/achievements/AchievementsData.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/DataFields.h"

std::shared_ptr<AchievementsData> AchievementsData::Load(engine::Engine& engine, std::string_view resource) {
  auto data = std::make_shared<AchievementsData>();
  const std::string name(resource);
  const auto text = engine.resources().LoadText(resource);
  if (!text) {
    engine.log().Error("Achievement data '" + name + "' not found");
    return data;
  }
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("achievements") ||
      !doc["achievements"].is_array()) {
    engine.log().Error("Achievement data '" + name + "' is not a list of achievements");
    return data;
  }
  for (const auto& record : doc["achievements"]) {
    // Every record keeps its place, even a broken one: the saved progress is positional.
    auto achievement = std::make_shared<Achievement>();
    if (record.is_object()) {
      const engine::DataFields fields(record, engine.log(),
                                      "Achievement data '" + name + "' record " + std::to_string(data->achievements.size()));
      fields.Read("localizationKeyName", achievement->localizationKeyName);
      fields.Read("rewardMoney", achievement->rewardMoney);
      fields.Read("requireActionCount", achievement->requireActionCount);
    } else {
      engine.log().Warning("Achievement data '" + name + "': record " +
                           std::to_string(data->achievements.size()) + " is not a record");
    }
    data->achievements.push_back(std::move(achievement));
  }
  return data;
}
