// How fast a whole match simulates headless: a 180 s tournament at the first lake level,
// played from a new profile by the built-in bot at 60 frames a second, and the cost of one
// frame of the game scene in the middle of play.

#include <cstdint>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "game/bot/AutoAngler.h"
#include "game/match/controller/GameController.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// Menu, loading, the 180 s clock, the message boxes and the end: well inside this.
constexpr int kMaxFrames = 60 * 60 * 5;

// A new profile in memory, the first scene of the game, and the bot at the controls.
struct BotRun {
  explicit BotRun(std::uint32_t seed) : e(Options(seed)), angler(e) {
    e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
    scenes::RegisterGameScenes(e);
    e.scenes().LoadSceneNow(scenes::kFirstScene);
  }

  static engine::Engine::Options Options(std::uint32_t seed) {
    engine::Engine::Options o;
    o.seed = seed;
    o.dataDir = FISHING_SOURCE_DATA_DIR;
    return o;
  }

  void Frame() {
    angler.BeforeFrame();
    e.Step(kFrame);
    ++frames;
  }

  // Plays until the end panel shows; false when it never did.
  bool PlayToTheEnd() {
    while (!angler.finished() && frames < kMaxFrames) Frame();
    return angler.finished();
  }

  engine::Engine e;
  bot::AutoAngler angler;
  long long frames = 0;
};

void BM_LakeTournament(benchmark::State& state) {
  double gameSeconds = 0;
  double frames = 0;
  int landed = 0;
  for (auto _ : state) {
    BotRun run(static_cast<std::uint32_t>(state.iterations() + 1));
    if (!run.PlayToTheEnd()) {
      state.SkipWithError("the tournament never reached its end panel");
      break;
    }
    gameSeconds += run.e.clock().time();
    frames += static_cast<double>(run.frames);
    landed += run.angler.tally().landed;
  }
  // Rates over the measured wall time: game seconds per wall second, frames per wall second.
  state.counters["gameToWall"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["simFPS"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
  state.counters["landed"] = benchmark::Counter(landed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LakeTournament)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

// One frame of the game scene while the bot fights and casts; a fresh match replaces one
// that has ended, outside the timing.
void BM_GameSceneFrame(benchmark::State& state) {
  auto run = std::make_unique<BotRun>(7);
  auto reachPlay = [&] {
    while (!GameController::insctance && run->frames < kMaxFrames) run->Frame();
  };
  reachPlay();
  for (auto _ : state) {
    if (run->angler.finished()) {
      state.PauseTiming();
      run.reset();  // one engine at a time: the engine context is a stack
      run = std::make_unique<BotRun>(7);
      reachPlay();
      state.ResumeTiming();
    }
    run->Frame();
  }
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
