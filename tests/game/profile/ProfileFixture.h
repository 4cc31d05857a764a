#pragma once
// A run of the game's menu scene on a given preference store, as a fresh start of the app
// would make it, and a temporary directory for SQLite saves that outlive one run.

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameScenes.h"
#include "support/TempDir.h"

namespace profile_test {

using TempDir = testsupport::TempDir;

// One start of the app: an engine on the given store with the game's scenes and data.
struct AppRun {
  explicit AppRun(std::unique_ptr<engine::PreferenceStore> prefs = nullptr, bool dev = false)
      : engine(MakeOptions(std::move(prefs), dev)) {
    engine.log().AddSink(log);
    scenes::RegisterGameScenes(engine);
  }

  // Loads a scene and returns the live profile.
  PlayerData& Start(const char* scene = "Menu") {
    engine.scenes().LoadSceneNow(scene);
    engine.Step(1.0 / 60);
    return *PlayerData::instance;
  }

  static engine::Engine::Options MakeOptions(std::unique_ptr<engine::PreferenceStore> prefs,
                                             bool dev) {
    engine::Engine::Options o;
    o.dataDir = FISHING_DATA_DIR;
    o.developmentBuild = dev;
    o.prefs = std::move(prefs);
    return o;
  }

  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::Engine engine;
};

}  // namespace profile_test
