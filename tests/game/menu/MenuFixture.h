#pragma once
// The game's real menu scene on a store of the test's choosing, stepped at 60 frames a second
// of the test's own clock, with the clicks a player makes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/menu/LocationMenu.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameScenes.h"

namespace menu_test {

struct MenuRun {
  explicit MenuRun(std::unique_ptr<engine::PreferenceStore> prefs = nullptr, bool dev = false)
      : e(Options(std::move(prefs), dev)) {
    e.log().AddSink(log);
    // Today's daily reward counts as collected, so that its panel does not open over the
    // screens these tests drive (a store that holds the key keeps its own).
    if (!e.prefs().HasKey("IsDailyRewardClaimed")) e.prefs().SetInt("IsDailyRewardClaimed", 1);
    scenes::RegisterGameScenes(e);
    e.scenes().LoadSceneNow("Menu");
    Frames(1);
  }

  static engine::Engine::Options Options(std::unique_ptr<engine::PreferenceStore> prefs, bool dev) {
    engine::Engine::Options o;
    o.dataDir = FISHING_DATA_DIR;
    o.developmentBuild = dev;
    o.prefs = std::move(prefs);
    return o;
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Step(1.0 / 60);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  engine::ui::Result TryClick(std::string_view path) {
    return e.System<engine::ui::EventSystem>().ClickPath(std::string("MenuCanvas/") +
                                                         std::string(path));
  }
  // A click as a player makes it, and the frame after it.
  void Click(std::string_view path) {
    const engine::ui::Result r = TryClick(path);
    ASSERT_TRUE(r.ok) << path << ": " << r.reason;
    Frames(1);
  }
  engine::GameObject* Find(std::string_view path) {
    return e.Find(std::string("MenuCanvas/") + std::string(path));
  }
  bool Shown(std::string_view path) {
    engine::GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  std::string TextAt(std::string_view path) {
    engine::GameObject* o = Find(path);
    auto* t = o ? o->GetComponent<engine::ui::Text>() : nullptr;
    return t ? t->text() : std::string("<no text at ") + std::string(path) + ">";
  }
  bool Interactable(std::string_view path) {
    engine::GameObject* o = Find(path);
    auto* b = o ? o->GetComponent<engine::ui::Button>() : nullptr;
    return b && b->IsInteractable();
  }
  // Closes the message box while it is up (the welcome of a new profile, mode explanations,
  // then any achievement notices waiting their turn).
  void Dismiss() {
    for (int i = 0; i < 8 && Shown("MessageBox"); ++i) Click("MessageBox/OkButton");
  }
  // Mode, then location; the level panel is up afterwards for a tournament.
  void ChooseLocation(bool tournament, int location) {
    Dismiss();
    Click(tournament ? "MainScreen/TournamentButton" : "MainScreen/FreeFishingButton");
    Dismiss();
    Click("LocationScreen/Location" + std::to_string(location));
  }

  MenuController& menu() { return *MenuController::instance; }
  PlayerData& profile() { return *PlayerData::instance; }
  LocationMenu& locations() { return *menu().locationMenu; }
  std::string Scene() { return e.scenes().GetActiveScene().name(); }
  static std::string Localized(std::string_view key) {
    return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
  }

  std::vector<std::string> Errors() const {
    std::vector<std::string> out;
    for (const auto& entry : log->entries)
      if (entry.level == engine::LogLevel::Error) out.push_back(entry.message);
    return out;
  }

  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::Engine e;
};

}  // namespace menu_test
