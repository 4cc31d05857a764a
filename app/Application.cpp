#include "app/Application.h"

#include <fstream>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/platform/UrlOpener.h"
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
  // Nobody is looking at a headless run: links it opens are recorded, not handed to a browser.
  engine_->SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(*engine_));
  engine::ScriptDriver driver(*engine_, out);
  int code = 0;
  if (options_.script) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*options_.script != "-") {
      file.open(*options_.script);
      if (!file) {
        std::cerr << "fishing: cannot read script '" << *options_.script << "'\n";
        return 2;
      }
      script = &file;
    }
    code = driver.Run(*script, std::cerr);
  } else {
    const long long frames = options_.frames.value_or(1);
    for (long long i = 0; i < frames && !engine_->quitRequested(); ++i) engine_->Step(kFrameStep);
  }
  if (code != 0) return code;
  // The state is read before the quit callbacks, which save and so change the store.
  if (options_.state) out << driver.State().dump() << std::endl;
  engine_->Quit();
  return 0;
}

}  // namespace app
