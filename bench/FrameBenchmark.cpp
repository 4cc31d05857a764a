// The engine's frame piece by piece, on the game's own scene: laying out the HUD (every group
// placed anew, and the check of a frame in which nothing changed), trigger detection with the
// lake's fish zones crossed by bobbers, and the window's frame times through the front end's
// --bench-frames run (skipped without a display).

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "app/Application.h"
#include "engine/core/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiLayout.h"
#include "scenes/FishZones.h"
#include "scenes/GameScenes.h"

namespace {

engine::Engine::Options DataOptions() {
  engine::Engine::Options o;
  o.dataDir = FISHING_SOURCE_DATA_DIR;
  return o;
}

// The game scene as a tournament starts it, a few frames in.
struct GameScene {
  engine::Engine e{DataOptions()};
  GameScene() {
    e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
    scenes::RegisterGameScenes(e);
    e.scenes().LoadSceneNow("game");
    for (int i = 0; i < 10; ++i) e.Step(1.0 / 60.0);
  }
};

void BM_GameHudLayoutEveryGroup(benchmark::State& state) {
  GameScene s;
  const auto groups = s.e.FindObjectsOfType<engine::ui::LayoutGroup>();
  for (auto _ : state)
    for (engine::ui::LayoutGroup* g : groups) g->LayoutNow();
  state.counters["groups"] = static_cast<double>(groups.size());
}
BENCHMARK(BM_GameHudLayoutEveryGroup)->Unit(benchmark::kMicrosecond);

void BM_GameHudLayoutQuietFrame(benchmark::State& state) {
  GameScene s;
  engine::ui::UiLayout& layout = engine::ui::UiLayout::Of(s.e);
  for (auto _ : state) layout.Refresh();
}
BENCHMARK(BM_GameHudLayoutQuietFrame)->Unit(benchmark::kMicrosecond);

// The lake's zones and three bobbers going through them, one fixed step per iteration.
void BM_FishZoneTriggers(benchmark::State& state) {
  engine::Engine e{DataOptions()};
  const auto zones = scenes::FishZones::Load(e, 0);
  scenes::FishZones::Build(e, zones, e.CreateGameObject("FishZones"));
  std::vector<engine::Rigidbody*> bobbers;
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* o = e.CreateGameObject("bobber" + std::to_string(i));
    o->tag = "Player";
    o->transform().SetPosition({-4.f + 4.f * static_cast<float>(i), -0.2f, 2.f});
    o->AddComponent<engine::SphereCollider>()->radius = 0.05f;
    auto* rb = o->AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    bobbers.push_back(rb);
  }
  engine::PhysicsWorld& world = e.System<engine::PhysicsWorld>();
  long long step = 0;
  for (auto _ : state) {
    // Out and back over the zones every 20 s of game time.
    const float speed = (step++ / 500) % 2 == 0 ? 3.f : -3.f;
    for (engine::Rigidbody* rb : bobbers) rb->SetVelocity({0.f, 0.f, speed});
    world.FixedStep();
  }
  state.counters["zones"] = static_cast<double>(zones.size());
}
BENCHMARK(BM_FishZoneTriggers)->Unit(benchmark::kMicrosecond);

// "frame: p50 1.23 ms  p95 ..." -> the number after key.
double Figure(const std::string& report, const std::string& line, const std::string& key) {
  const auto at = report.find(line + ":");
  if (at == std::string::npos) return -1;
  const auto k = report.find(key + " ", at);
  return k == std::string::npos ? -1 : std::stod(report.substr(k + key.size() + 1));
}

// The windowed game scene at 1280 x 720, as --scene game --bench-frames 300 measures it.
void BM_WindowGameSceneFrames(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  const auto temp = std::filesystem::temp_directory_path();
  const std::string run = "fishing-bench-" + std::to_string(::getpid());
  const auto save = temp / (run + ".db");
  const auto wav = temp / (run + ".wav");
  std::string report;
  for (auto _ : state) {
    app::Options o;
    o.data = FISHING_SOURCE_DATA_DIR;
    o.save = save;
    o.audioOut = wav;  // no sound device needed
    o.scene = "game";
    o.benchFrames = 300;
    app::Application application(o);
    std::ostringstream out, err;
    if (application.RunWindowed(out, err) != 0) {
      state.SkipWithError(("the window did not run: " + err.str()).c_str());
      break;
    }
    report = out.str();
  }
  std::filesystem::remove(save);
  std::filesystem::remove(wav);
  state.counters["p50_ms"] = Figure(report, "frame", "p50");
  state.counters["p95_ms"] = Figure(report, "frame", "p95");
  state.counters["p99_ms"] = Figure(report, "frame", "p99");
}
BENCHMARK(BM_WindowGameSceneFrames)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
