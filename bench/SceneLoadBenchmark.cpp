// Building the game scene, as the loading scene hands over to a match: the whole builder
// (world, rig, HUD, wiring) and the first frame, for each location; what a scene that built
// every location's place up front would pay instead; and a switch to a location whose place
// is not built yet, mid-match.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "game/menu/Switcher.h"
#include "game/profile/ProfileKeys.h"
#include "scenes/GameScenes.h"

namespace {

struct Game {
  engine::Engine e;
  explicit Game(int location) : e(Options()) {
    e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
    scenes::RegisterGameScenes(e);
    e.prefs().SetInt(ProfileKeys::kSelectLocationId, location);
  }
  static engine::Engine::Options Options() {
    engine::Engine::Options options;
    options.dataDir = FISHING_SOURCE_DATA_DIR;
    return options;
  }
  void Load() {
    e.scenes().LoadSceneNow("game");
    e.Step(1.0 / 60.0);
  }
  Switcher& switcher() { return *e.FindObjectOfType<Switcher>(); }
};

void BM_GameSceneLoad(benchmark::State& state) {
  Game game(static_cast<int>(state.range(0)));
  for (auto _ : state) game.Load();
}
BENCHMARK(BM_GameSceneLoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_GameSceneLoadWithEveryPlace(benchmark::State& state) {
  Game game(0);
  for (auto _ : state) {
    game.Load();
    for (int id : {1, 2, 3, 0}) game.switcher().ActivateTerrain(id);
  }
}
BENCHMARK(BM_GameSceneLoadWithEveryPlace)->Unit(benchmark::kMillisecond);

void BM_FirstSwitchTo(benchmark::State& state) {
  Game game(0);
  for (auto _ : state) {
    state.PauseTiming();
    game.Load();
    state.ResumeTiming();
    game.switcher().ActivateTerrain(static_cast<int>(state.range(0)));
  }
}
BENCHMARK(BM_FirstSwitchTo)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

}  // namespace
