/*
 * Turns the JSON asset into achievement objects by looking up each record's kind name in a table
 * of factories. A factory creates the object and reads the fields that only its kind has; the
 * loader then fills in the fields shared by all kinds. Errors in the asset as a whole give an
 * empty list, while errors in one record cost only that record its kind. The caller gets a list
 * object in either case, not null.
 */
#include "game/achievements/AchievementsAsset.h"

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/DataFields.h"
#include "game/achievements/AllLocationsOpenedAchievement.h"
#include "game/achievements/BabyNowAdultAchievement.h"
#include "game/achievements/CountOfCatchedFishesAchievement.h"
#include "game/achievements/CountOfCatchedRareFishesAtLocationAchievement.h"
#include "game/achievements/CountOfEarnedMoneyAchievement.h"
#include "game/achievements/CountOfSpendedMoneyAchievement.h"
#include "game/achievements/FishingCountAchievement.h"
#include "game/achievements/FishingCountAtLocationAchievement.h"
#include "game/achievements/PlayerLevelAchievement.h"
#include "game/achievements/WinCountAchievement.h"
#include "game/achievements/AchievementsData.h"

namespace {

// For kinds without parameters of their own; the fields go unused, but the signature must fit
// Factory.
template <class Kind>
std::shared_ptr<Achievement> Make(const engine::DataFields&) {
  return std::make_shared<Kind>();
}

template <class Kind>
std::shared_ptr<Achievement> MakeAtLocation(const engine::DataFields& fields) {
  auto made = std::make_shared<Kind>();
  fields.Read("locationId", made->locationId);
  return made;
}

// The member is passed as declared, float for the earnings kind and int for the spending kind, so
// Read has to accept both.
template <class Kind>
std::shared_ptr<Achievement> MakeWithMoney(const engine::DataFields& fields) {
  auto made = std::make_shared<Kind>();
  fields.Read("moneyCount", made->moneyCount);
  return made;
}

std::shared_ptr<Achievement> MakeLevel(const engine::DataFields& fields) {
  auto made = std::make_shared<PlayerLevelAchievement>();
  fields.Read("targetLevel", made->targetLevel);
  return made;
}

using Factory = std::function<std::shared_ptr<Achievement>(const engine::DataFields&)>;

// The keys are matched exactly against the asset's "kind" values, so renaming one turns its
// records into the unknown kind. The map is built on the first call and shared afterwards.
const std::map<std::string, Factory, std::less<>>& Kinds() {
  static const std::map<std::string, Factory, std::less<>> kinds = {
      {"AllLocationsOpenedAchievement", Make<AllLocationsOpenedAchievement>},
      {"BabyNowAdultAchievement", Make<BabyNowAdultAchievement>},
      {"CountOfCatchedFishesAchievement", Make<CountOfCatchedFishesAchievement>},
      {"CountOfCatchedRareFishesAtLocationAchievement",
       MakeAtLocation<CountOfCatchedRareFishesAtLocationAchievement>},
      {"CountOfEarnedMoneyAchievement", MakeWithMoney<CountOfEarnedMoneyAchievement>},
      {"CountOfSpendedMoneyAchievement", MakeWithMoney<CountOfSpendedMoneyAchievement>},
      {"FishingCountAchievement", Make<FishingCountAchievement>},
      {"FishingCountAtLocationAchievement", MakeAtLocation<FishingCountAtLocationAchievement>},
      {"PlayerLevelAchievement", MakeLevel},
      {"WinCountAchievement", Make<WinCountAchievement>},
  };
  return kinds;
}

}  // namespace

std::shared_ptr<AchievementsData> LoadAchievementsData(engine::Engine& engine,
                                                       std::string_view resource) {
  auto data = std::make_shared<AchievementsData>();
  const std::string name(resource);
  const auto text = engine.resources().LoadText(resource);
  if (!text) {
    engine.log().Error("Achievement data '" + name + "' not found");
    return data;
  }
  // With exceptions turned off, malformed text comes back as a discarded value, which the next
  // check catches.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  // The order matters: indexing a const json object with a missing key is undefined, so contains
  // has to be tested before the value is read.
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("achievements") ||
      !doc["achievements"].is_array()) {
    engine.log().Error("Achievement data '" + name + "' is not a list of achievements");
    return data;
  }
  // The list size doubles as the record's number in messages: after two records, the next one is
  // reported as record 2. This holds because each pass adds exactly one entry, on the early
  // continue as well.
  for (const auto& record : doc["achievements"]) {
    // Every record keeps its place, even a broken one: the saved progress is positional.
    const std::string where =
        "Achievement data '" + name + "': record " + std::to_string(data->achievements.size());
    if (!record.is_object()) {
      engine.log().Warning(where + " is not a record");
      data->achievements.push_back(std::make_shared<Achievement>());
      continue;
    }
    const engine::DataFields fields(record, engine.log(), where);
    std::string kind;
    fields.Read("kind", kind);
    std::shared_ptr<Achievement> achievement;
    if (auto found = Kinds().find(kind); found != Kinds().end()) {
      achievement = found->second(fields);
    } else {
      engine.log().Warning(where + " has the unknown kind '" + kind + "'; it will not count");
      achievement = std::make_shared<Achievement>();
    }
    // Read outside the branches, so a record of an unknown kind is also given its title key,
    // reward and required count.
    fields.Read("localizationKeyName", achievement->localizationKeyName);
    fields.Read("rewardMoney", achievement->rewardMoney);
    fields.Read("requireActionCount", achievement->requireActionCount);
    data->achievements.push_back(std::move(achievement));
  }
  return data;
}
