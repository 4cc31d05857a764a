#include "app/Application.h"

#include <fstream>
#include <iostream>

#include <nlohmann/json.hpp>

#include "app/FrontEnd.h"
#include "app/FontAtlas.h"
#include "app/FrontEndTestScene.h"
#include "app/audio/WaveFileAudioBackend.h"
#ifdef __EMSCRIPTEN__
#include "app/web/WebDownloader.h"
#include "app/web/WebUrlOpener.h"
#else
#include "app/platform/CurlFetch.h"
#include "app/platform/CurlGlobal.h"
#include "app/platform/SdlUrlOpener.h"
#endif
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/driver/ReplayFile.h"
#include "engine/driver/ReplayPlayer.h"
#include "engine/driver/ReplayRecorder.h"
#include "engine/driver/ScriptDriver.h"
#include "engine/driver/StateReport.h"
#include "engine/platform/Downloader.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WallClock.h"
#include "game/bot/AutoAngler.h"
#include "scenes/GameScenes.h"

namespace app {

Application::Application(const Options& options)
#ifdef __EMSCRIPTEN__
    : options_(options) {
#else
    : options_(options), curl_(std::make_unique<CurlGlobal>()) {
#endif
  if (options.replay) {
    std::ifstream in(*options.replay);
    std::string why;
    if (!in) why = "cannot read the replay file";
    else if (auto file = engine::ReplayFile::Read(in, why))
      replay_ = std::make_unique<engine::ReplayFile>(std::move(*file));
    if (!replay_) {
      // The engine is still made, so the caller can report the error the usual way.
      engine_ = std::make_unique<engine::Engine>(engine::Engine::Options{});
      startupError_ = options.replay->string() + ": " + why;
      return;
    }
  }
  engine::Engine::Options eo;
  seed_ = replay_ ? replay_->seed : options.seedGiven ? options.seed : 1;
  eo.seed = seed_;
  eo.developmentBuild = replay_ ? replay_->dev : options.dev;
  // Plain files on the desktop; a phone build hands its asset reader in here instead.
  eo.files = std::make_shared<engine::DirectoryFileSource>(options.data);
  engine_ = std::make_unique<engine::Engine>(std::move(eo));
  engine_->log().AddSink(std::make_shared<engine::ConsoleLogSink>(engine::LogLevel::Warning));
  // A replay plays on a copy of the profile it was recorded from, never on a save file.
  auto prefs = replay_ ? engine::PreferenceStore::InMemory()
                       : engine::PreferenceStore::Open(options.save, engine_->log());
  // A save that is there but out of reach (locked, unreadable) must not be played over: the
  // run stops before any scene could write to it.
  startupError_ = prefs->refusal();
  engine_->SetPreferenceStore(std::move(prefs));
  if (!startupError_.empty()) return;
  if (options.now) {
    auto clock = std::make_shared<engine::SteppedWallClock>(engine_->clock(),
                                                            engine::WallClock::TimePoint{});
    clock->Set(clock->FromLocal(*options.now));
    engine_->SetService<engine::WallClock>(clock);
  }
  engine_->SetSystemLanguage(options.language ? *options.language : DeviceLanguage());
  if (options.language) engine_->prefs().SetString("localization", *options.language);
  if (replay_) {
    if (!replay_->language.empty()) engine_->SetSystemLanguage(replay_->language);
    if (replay_->clockStart)
      engine::SteppedWallClock::Of(*engine_).Set(
          engine::WallClock::TimePoint{std::chrono::seconds{*replay_->clockStart}});
    engine::ReplayPlayer::RestoreStart(*engine_, *replay_);
  }
  if (options.audioOut) {
    auto wave = std::make_shared<WaveFileAudioBackend>(*options.audioOut, engine_->log());
    // Asked for a recording, a run that cannot write it must not end as if it had.
    if (!wave->isOpen()) {
      startupError_ = "cannot write the audio file '" + options.audioOut->string() + "'";
      return;
    }
    engine_->System<engine::AudioSystem>().SetBackend(std::move(wave));
  }
  if (options.font && !options.headless) {
    // The player asked for this font: texts in another one would be a silent surprise, and
    // one that cannot be baked would stop the window at its first frame.
    if (const std::string why = FontAtlas::UnusableFile(*options.font); !why.empty()) {
      startupError_ = "cannot use the font '" + options.font->string() + "': " + why;
      return;
    }
  }
#ifdef __EMSCRIPTEN__
  // A page has no threads and no libcurl: the browser fetches, and opens links in a new tab.
  engine_->SetService<engine::Downloader>(std::make_shared<WebDownloader>(*engine_));
  engine_->SetService<engine::UrlOpener>(std::make_shared<WebUrlOpener>(engine_->log()));
#else
  auto downloads = std::make_shared<engine::ThreadedDownloader>(*engine_, MakeCurlFetch());
  downloads_ = downloads.get();
  engine_->SetService<engine::Downloader>(downloads);
  // Nobody is looking at a headless run: links it opens are recorded, not handed to a browser.
  if (options.headless)
    engine_->SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(*engine_));
  else engine_->SetService<engine::UrlOpener>(std::make_shared<SdlUrlOpener>(*engine_));
#endif
  scenes::RegisterGameScenes(*engine_);
  // The front end's test card is there only when asked for, so the game's build order and
  // scene count stay the game's own.
  if (options.scene == kFrontEndTestScene) RegisterFrontEndTestScene(*engine_);
  const std::string first = replay_ && !replay_->scene.empty()
                                ? replay_->scene
                                : options.scene.value_or(scenes::kFirstScene);
  if (options.record) {
    recordFile_ = std::make_unique<std::ofstream>(*options.record, std::ios::trunc);
    if (!*recordFile_) {
      startupError_ = "cannot write the replay '" + options.record->string() + "'";
      return;
    }
    recorder_ = std::make_unique<engine::ReplayRecorder>(
        *engine_, *recordFile_, engine::ReplayRecorder::StartOf(*engine_, seed_, first));
  }
  if (engine_->scenes().HasScene(first)) engine_->scenes().LoadSceneNow(first);
  if (options.autoplay) {
    bot_ = std::make_unique<bot::AutoAngler>(*engine_, bot::Skill::Perfect(), seed_);
    // A script makes its own way through the menus; the bot plays the matches it reaches.
    bot_->navigateMenus = !options.script;
  }
}

Application::~Application() {
  // The recorder unhooks itself from the engine's input, so it goes first.
  recorder_.reset();
  if (downloads_) downloads_->Stop();
}

void Application::BeforeFrame() {
  if (bot_) bot_->BeforeFrame();
}

int Application::RunHeadless(std::ostream& out) {
  engine::ScriptDriver driver(*engine_, out);
  driver.beforeFrame = [this] { BeforeFrame(); };
  if (recorder_)
    driver.onDirectCommand = [this](const std::string& line) { recorder_->Command(line); };
  int code = 0;
  if (replay_) {
    engine::ReplayPlayer player(*engine_, *replay_, [&driver](const std::string& line) {
      return driver.ExecuteDirect(line);
    });
    if (!player.PlayToEnd()) {
      std::cerr << "fishing: " << player.error() << '\n';
      return 2;
    }
  } else if (options_.script) {
    std::ifstream file;
    std::istream* script = &std::cin;
    if (*options_.script != "-") {
      // A folder opens as a stream that reads nothing, which would pass for an empty script.
      std::error_code ec;
      if (!std::filesystem::is_directory(*options_.script, ec)) file.open(*options_.script);
      if (!file.is_open()) {
        std::cerr << "fishing: cannot read script '" << *options_.script << "'\n";
        return 2;
      }
      script = &file;
    }
    code = driver.Run(*script, std::cerr);
  } else {
    const long long frames = options_.frames.value_or(1);
    for (long long i = 0; i < frames && !engine_->quitRequested(); ++i) {
      BeforeFrame();
      engine_->Step(kFrameStep);
    }
  }
  if (code != 0) return code;
  // The state is read before the quit callbacks, which save and so change the store.
  if (options_.state) {
    nlohmann::json state = driver.State();
    if (bot_) state["bot"] = bot_->Describe();
    out << engine::StateLine(state) << std::endl;
  }
  return Quit(std::cerr);
}

int Application::Quit(std::ostream& err) {
  engine_->Quit();
  // The quit's save is the last one the run gets: a run whose progress did not reach the
  // disk must not end as if it had.
  if (!engine_->prefs().HasUnsavedChanges()) return 0;
  err << "fishing: the save '" << options_.save.string()
      << "' could not be written; what changed since its last save is lost\n";
  return 1;
}

int Application::RunWindowed(std::ostream& out, std::ostream& err) {
  FrontEnd frontEnd(*engine_, options_);
  frontEnd.beforeFrame = [this] { BeforeFrame(); };
  std::unique_ptr<engine::ReplayPlayer> player;
  std::unique_ptr<engine::ScriptDriver> commands;
  if (replay_) {
    commands = std::make_unique<engine::ScriptDriver>(*engine_, out);
    player = std::make_unique<engine::ReplayPlayer>(
        *engine_, *replay_,
        [&commands](const std::string& line) { return commands->ExecuteDirect(line); });
    frontEnd.replayFrame = [&player] { return player->NextFrame(); };
  }
  frontEnd.afterLifecycleEvent = afterLifecycleEvent;
  const int code = frontEnd.Run(out, err);
  // No download thread may outlive the window: it goes next, and SDL with it.
  if (downloads_) downloads_->Stop();
  if (code != 0) return code;
  if (player && !player->error().empty()) {
    err << "fishing: " << player->error() << '\n';
    return 2;
  }
  if (options_.state) {
    nlohmann::json state = engine::ScriptDriver(*engine_, out).State();
    if (bot_) state["bot"] = bot_->Describe();
    out << engine::StateLine(state) << std::endl;
  }
  return Quit(err);
}

}  // namespace app
