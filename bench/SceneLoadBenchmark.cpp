// Building the game scene, as the loading scene hands over to a match: the whole builder
// (world, rig, HUD, wiring) and the first frame, for each location.

#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "game/profile/ProfileKeys.h"
#include "scenes/GameScenes.h"

namespace {

void BM_GameSceneLoad(benchmark::State& state) {
  engine::Engine::Options options;
  options.dataDir = FISHING_SOURCE_DATA_DIR;
  engine::Engine e{std::move(options)};
  e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
  scenes::RegisterGameScenes(e);
  e.prefs().SetInt(ProfileKeys::kSelectLocationId, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    e.scenes().LoadSceneNow("game");
    e.Step(1.0 / 60.0);
  }
}
BENCHMARK(BM_GameSceneLoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
