/*
 * Simulates the rivals' fishing with one routine that ticks once a second and counts down a
 * separate wait for each rival. StartBots turns level and location into a chance row and copies it
 * into fishChances, which the routine reads at each attempt. An expired wait is redrawn before the
 * attempt, so a failed one costs a full new wait. A catch goes to the score table as a weight.
 */
#include "game/match/tournament/BotController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "game/match/catalog/FishData.h"
#include "game/match/tournament/PlayerTableController.h"

namespace {

constexpr int kMaxDifficulty = 11;

// A count of 0 (or less) from a broken profile would divide by zero; one location, or one
// level, is the nearest sensible reading.
int AtLeastOne(engine::Engine& e, int count, const char* what) {
  if (count >= 1) return count;
  e.log().Warning(std::string("BotController: ") + what + " is " + std::to_string(count) +
                  ", counted as 1");
  return 1;
}

}  // namespace

void BotController::Awake() {
  nextStepTimes.clear();
  FitStepTimesToBotCount();
}

int BotController::Difficulty(int level, int levels, int location, int locations) {
  levels = std::max(levels, 1);
  locations = std::max(locations, 1);
  // Each location spans an equal share of the range and the levels divide that share. Level 0 of 5
  // in location 1 of 2 gives 5.5 + 0.2 * 5.5 = 6.6, cut to row 6.
  const double x =
      static_cast<double>(location) / locations * kMaxDifficulty +
      (static_cast<double>(level) + 1) / levels * (static_cast<double>(kMaxDifficulty) / locations);
  // A level or location id below 0 would index before the chance table, and one far past
  // the last gives a value no int holds: clamp before converting.
  return static_cast<int>(std::clamp(x, 0.0, static_cast<double>(kMaxDifficulty)));
}

void BotController::StartBots() {
  countLocations = AtLeastOne(engine(), countLocations, "countLocations");
  countLevels = AtLeastOne(engine(), countLevels, "countLevels");
  difficult = Difficulty(curLevel, countLevels, curLocation, countLocations);

  // Zeroed first, so that without a catalog no draw can land on a fish.
  fishChances.assign(FishData::kFishCount, 0.f);
  if (FishData* data = Catalog()) {
    const auto& row = data->chanceToFish[static_cast<std::size_t>(difficult)];
    std::copy(row.begin(), row.end(), fishChances.begin());
  } else {
    engine().log().Warning("BotController: no fish catalog, the rivals catch nothing");
  }

  FitStepTimesToBotCount();
  if (steps_ && engine().routines().IsRunning(steps_)) return;
  steps_ = StartCoroutine(BotSteps());
}

engine::Routine BotController::BotSteps() {
  while (true) {
    // Repeated on each pass because a raised botCount would otherwise index past the waits.
    FitStepTimesToBotCount();
    for (int i = 0; i < botCount; ++i) {
      // The first pass counts down before any pause, so an initial wait of 13 ends after 12
      // pauses; later waits take their full length.
      if (--nextStepTimes[static_cast<std::size_t>(i)] > 0) continue;
      nextStepTimes[static_cast<std::size_t>(i)] = NextStepTime();
      TryCatch(i);
    }
    co_await engine::WaitForSeconds{1.f};
  }
}

FishData* BotController::Catalog() const {
  return Tarn::Utils::LiveInstance(FishData::instance, engine());
}

int BotController::NextStepTime() { return timeBetweenStep + engine().random().Range(-1, 3); }

void BotController::TryCatch(int rival) {
  engine::Random& random = engine().random();
  if (random.Value() <= chanceToError) return;

  // Walks the chances as adjoining intervals: with 0.2 and 0.3, a draw of 0.4 passes fish 0,
  // leaves 0.2 and lands on fish 1. A draw beyond their sum catches nothing.
  float v = random.Value();
  int caught = -1;
  for (int j = 0; j < static_cast<int>(fishChances.size()); ++j) {
    const float chance = fishChances[static_cast<std::size_t>(j)];
    if (v < chance) {
      caught = j;
      break;
    }
    v -= chance;
  }
  if (caught < 0) return;

  FishData* data = Catalog();
  if (!data || caught >= static_cast<int>(data->Fishes.size())) return;
  const Fish& fish = data->Fishes[static_cast<std::size_t>(caught)];
  curWeight = fish.minWeight;
  deltaWeight = fish.maxWeight - fish.minWeight;
  const float weight = fish.minWeight + deltaWeight * random.Value() - deltaWeight * 0.5f;
  if (PlayerTableController* table = playerTable.get()) table->AddPlayerWeight(rival + 1, weight);
}

// Only adds waits: after botCount drops, the surplus entries stay but are not counted down.
void BotController::FitStepTimesToBotCount() {
  if (botCount < 0) {
    engine().log().Warning("BotController: botCount " + std::to_string(botCount) +
                           ", counted as 0");
    botCount = 0;
  }
  while (static_cast<int>(nextStepTimes.size()) < botCount) nextStepTimes.push_back(NextStepTime());
}
