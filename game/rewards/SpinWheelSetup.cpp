/*
 * Reads the wheel's sectors and turning parameters from JSON, then answers prize lookups and
 * random draws. Load returns an object even on failure, and whatever could not be read keeps its
 * default. A sector's number is its position in the list, which both the lookup and the draw
 * depend on.
 */
#include "game/rewards/SpinWheelSetup.h"

#include <algorithm>
#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/storage/DataFields.h"

namespace Tarn::Plugins::RewardSpin {

std::shared_ptr<SpinWheelSetup> SpinWheelSetup::Load(engine::Engine& engine,
                                                     std::string_view resource) {
  auto setup = std::make_shared<SpinWheelSetup>();
  const std::string name(resource);
  const auto text = engine.resources().LoadText(resource);
  if (!text) {
    engine.log().Error("Spin wheel data '" + name + "' not found");
    return setup;
  }
  // Parsing runs with exceptions off, so malformed text comes back as a discarded value and is
  // caught by the next check.
  const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    engine.log().Error("Spin wheel data '" + name + "' is not a record");
    return setup;
  }
  if (auto list = doc.find("rewardsList"); list != doc.end() && list->is_array()) {
    for (const auto& record : *list) {
      RewardItem item;
      const std::string where =
          "Spin wheel data '" + name + "' sector " + std::to_string(setup->rewardsList.size());
      if (record.is_object()) {
        const engine::DataFields fields(record, engine.log(), where);
        fields.Read("count", item.count);
        fields.Read("chance", item.chance);
      } else {
        engine.log().Warning(where + " is not a record");
      }
      // A negative weight would take room from the others; it counts as none.
      if (item.chance < 0) {
        engine.log().Warning(where + " has a negative chance; it is never drawn");
        item.chance = 0;
      }
      // A malformed record is still added, with zero prize and weight, so that the sectors after
      // it keep their numbers.
      setup->rewardsList.push_back(item);
    }
  }
  const engine::DataFields fields(doc, engine.log(), "Spin wheel data '" + name + "'");
  fields.Read("useChances", setup->useChances);
  fields.Read("speed", setup->speed);
  fields.Read("spinDurationMin", setup->spinDurationMin);
  fields.Read("spinDurationMax", setup->spinDurationMax);
  return setup;
}

int SpinWheelSetup::GetReward(int id) const {
  // Must precede the clamp: an empty list would make the upper bound -1, below the lower one.
  if (rewardsList.empty()) return 0;
  const int last = static_cast<int>(rewardsList.size()) - 1;
  return rewardsList[static_cast<std::size_t>(std::clamp(id, 0, last))].count;
}

int SpinWheelSetup::GetTotalChanceSum() const {
  // Summed in a wider type and capped at INT_MAX, so large weights cannot overflow the int result.
  long long sum = 0;
  for (const RewardItem& item : rewardsList) sum += item.chance;
  return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

int SpinWheelSetup::GetRandItem(engine::Random& random) const {
  if (!useChances) return random.Range(0, static_cast<int>(rewardsList.size()));
  const int r = random.Range(0, GetTotalChanceSum());
  long long s = 0;
  for (std::size_t i = 0; i < rewardsList.size(); ++i) {
    const int chance = rewardsList[i].chance;
    // Each sector owns the range from s up to s + chance. With weights 10, 0 and 30 the total is
    // 40, and r = 10 misses the first range, cannot fall in the empty second one and picks sector
    // 2.
    if (s <= r && r < s + chance) return static_cast<int>(i);
    s += chance;
  }
  return 0;
}

}  // namespace Tarn::Plugins::RewardSpin
