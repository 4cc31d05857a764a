// Whether skill pays at the lake, measured on whole tournaments: a newcomer who fights well
// (the tension kept in the band, every hint answered) but casts wherever the view points,
// over twenty seeds of the first level; and the wall in the middle of the lake (levels 7-13
// with starter tackle) for the newcomer and for the bot that reads the water for the best
// spot. Counters: podium places (1-3 of 5) out of the tournaments played, and the mean place.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoAngler.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/profile/ProfileKeys.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 60 * 60 * 5;

struct Result {
  int place = 0;           // 0 when the tournament never reached its end
  float weight = 0.f;      // the player's total
  float thirdRival = 0.f;  // the total a podium place had to beat
};

// One tournament at `level` of the lake, from a new profile with that level open.
Result PlayAt(int level, bot::Skill skill, std::uint32_t seed) {
  engine::Engine::Options o;
  o.seed = seed;
  o.dataDir = FISHING_SOURCE_DATA_DIR;
  engine::Engine e(std::move(o));
  e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
  e.prefs().SetInt(ProfileKeys::LocationMaxLevel(0), level);
  bot::AutoAngler angler(e, skill, seed);
  scenes::RegisterGameScenes(e);
  e.scenes().LoadSceneNow(scenes::kFirstScene);
  for (int i = 0; i < kMaxFrames && !angler.finished(); ++i) {
    angler.BeforeFrame();
    e.Step(kFrame);
  }
  GameController* match = GameController::insctance.get();
  if (!angler.finished() || !match || !match->gameMenu) return {};
  Result r;
  const std::string place = match->gameMenu->PlaceText->text();
  r.place = place.empty() ? 0 : std::stoi(place);
  std::vector<float> weights = match->playerTableCompetition->weights;
  r.weight = weights.at(0);
  std::sort(weights.begin() + 1, weights.end(), std::greater<>());
  r.thirdRival = weights.size() > 3 ? weights[3] : 0.f;
  return r;
}

void Tally(benchmark::State& state, int level, bot::Skill skill, int seeds) {
  int podiums = 0, played = 0, placeSum = 0;
  double weight = 0, third = 0;
  for (auto _ : state) {
    for (int seed = 1; seed <= seeds; ++seed) {
      const Result r = PlayAt(level, skill, static_cast<std::uint32_t>(seed));
      if (r.place <= 0) continue;
      ++played;
      placeSum += r.place;
      podiums += r.place <= 3;
      weight += r.weight;
      third += r.thirdRival;
    }
  }
  state.counters["podiums"] = podiums;
  state.counters["played"] = played;
  state.counters["meanPlace"] = played ? static_cast<double>(placeSum) / played : 0.0;
  state.counters["meanWeight"] = played ? weight / played : 0.0;
  state.counters["meanThirdRival"] = played ? third / played : 0.0;
}

void BM_NewcomerLakeLevel0(benchmark::State& state) { Tally(state, 0, bot::Skill::Newcomer(), 20); }
BENCHMARK(BM_NewcomerLakeLevel0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The same first level for a player who fights badly (slow, loses fish, misses swipes).
void BM_SloppyLakeLevel0(benchmark::State& state) { Tally(state, 0, bot::Skill::Sloppy(), 20); }
BENCHMARK(BM_SloppyLakeLevel0)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// The wall: levels 7, 10 and 13 (args, all on the same row of the rivals' chances), five seeds
// each.
void AtTheWall(benchmark::internal::Benchmark* b) {
  b->Arg(7)->Arg(10)->Arg(13)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
}

void BM_NewcomerLakeWall(benchmark::State& state) {
  Tally(state, static_cast<int>(state.range(0)), bot::Skill::Newcomer(), 5);
}
BENCHMARK(BM_NewcomerLakeWall)->Apply(AtTheWall);

void BM_BestSpotBotLakeWall(benchmark::State& state) {
  Tally(state, static_cast<int>(state.range(0)), bot::Skill::Perfect(), 5);
}
BENCHMARK(BM_BestSpotBotLakeWall)->Apply(AtTheWall);

}  // namespace
