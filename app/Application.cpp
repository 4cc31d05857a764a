#include "app/Application.h"

#include "engine/core/Engine.h"
#include "engine/driver/StateReport.h"
#include "scenes/GameScenes.h"

namespace app {

Application::Application(const Options& options) : options_(options) {
  engine::Engine::Options eo;
  eo.seed = options.seedGiven ? options.seed : 1;
  eo.developmentBuild = options.dev;
  eo.dataDir = options.data;
  engine_ = std::make_unique<engine::Engine>(std::move(eo));
  engine_->log().AddSink(std::make_shared<engine::ConsoleLogSink>(engine::LogLevel::Warning));
  engine_->SetPreferenceStore(engine::PreferenceStore::Open(options.save, engine_->log()));
  engine_->SetSystemLanguage(options.language ? *options.language : DeviceLanguage());
  if (options.language) engine_->prefs().SetString("localization", *options.language);
  scenes::RegisterGameScenes(*engine_);
  engine_->scenes().LoadSceneNow(scenes::kFirstScene);
}

Application::~Application() = default;

int Application::RunHeadless(std::ostream& out) {
  const long long frames = options_.frames.value_or(1);
  for (long long i = 0; i < frames && !engine_->quitRequested(); ++i) engine_->Step(kFrameStep);
  if (options_.state) out << engine::BasicState(*engine_).dump() << std::endl;
  engine_->Quit();
  return 0;
}

}  // namespace app
