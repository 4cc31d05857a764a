#pragma once
// A run of the game's real scenes with no window: the engine on the game's data, every scene
// registered, frames of 1/60 s, and the log captured so that a test can insist on a clean one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameScenes.h"

namespace scenes_test {

inline engine::Engine::Options Options() {
  engine::Engine::Options options;
  options.dataDir = FISHING_DATA_DIR;
  return options;
}

struct SceneRun {
  engine::Engine e;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();

  explicit SceneRun(engine::Engine::Options options = Options()) : e(std::move(options)) {
    e.log().AddSink(log);
    scenes::RegisterGameScenes(e);
  }

  void Load(std::string_view scene) { e.scenes().LoadSceneNow(scene); }
  double frame = 1.0 / 60;  // seconds of real time per frame

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(frame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / frame + 0.5)); }
  std::string Scene() { return e.scenes().GetActiveScene().name(); }

  // The profile has read the first match's lesson: for tests of what a match does after it.
  // The pages look at the profile only once the match has run half a second.
  void LessonRead() {
    PlayerData* profile = PlayerData::instance.get();
    ASSERT_TRUE(profile && &profile->engine() == &e) << "no profile yet: load a scene first";
    profile->tutorialShow = true;
  }

  // The menu of a new profile, its greeting read and the day's reward collected.
  void OpenMenu() {
    Load("Menu");
    Frames(2);
    Click("MenuCanvas/MessageBox/OkButton");
    Seconds(1.2);
    Click("MenuCanvas/DailyRewardPanel/CollectButton");
    Frames(2);
  }

  // Clicks a UI object by path as a player would; fails the test when it cannot be clicked.
  void Click(std::string_view path) {
    const engine::ui::Result r = e.System<engine::ui::EventSystem>().ClickPath(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.reason;
  }

  // Frames until the named scene is active, at most `limit` frames; true when it got there.
  bool FramesUntil(std::string_view scene, int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      if (Scene() == scene) return true;
      Frames(1);
    }
    return Scene() == scene;
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& entry : log->entries)
      if (entry.level == engine::LogLevel::Error) out.push_back(entry.message);
    return out;
  }
};

}  // namespace scenes_test
