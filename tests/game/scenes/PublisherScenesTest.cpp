/*
 * Drives the game's scenes without a window through SceneRun and checks three things: the ad calls
 * that presses give rise to, the boot screen's hand-over to the menu, and the music settings
 * across restarts. Ad calls gather in one growing list on PublisherActivity, so a test notes the
 * list's size, acts, and compares what was added since. Order matters throughout: a scene is
 * loaded, frames are stepped so that its objects can start, and only then are things pressed or
 * read.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/LocalizationService.h"

#include "engine/platform/PublisherActivity.h"
#include "game/ads/ShowADManager.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/LiveInstance.h"
#include "game/menu/MenuController.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes_test::SceneRun;

// Copies the method names from index `from` to the end, in call order. With 5 calls noted before a
// press and 7 after it, the result is the names at 5 and 6; a `from` equal to the size gives an
// empty list.
std::vector<std::string> MethodsSince(engine::Engine& e, std::size_t from) {
  std::vector<std::string> out;
  const auto& calls = engine::PublisherActivity::Of(e).calls();
  for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].method);
  return out;
}

}  // namespace

TEST(PublisherScenes, EverySceneStartedOnItsOwnHasTheAdWrapperAndTheButtonScanner) {
  for (const char* name : {"Menu", "loading", "game"}) {
    // A new engine for each scene, so nothing left by a scene loaded earlier can supply the
    // objects looked for.
    SceneRun run;
    run.Load(name);
    run.Frames(2);
    EXPECT_NE(Tarn::Utils::LiveInstance(TarnAds_Show::Instance, run.e), nullptr) << name;
    EXPECT_NE(Tarn::Utils::LiveInstance(VestaADManager::_instance, run.e), nullptr) << name;
    // Fatal, because the next line dereferences the same lookup.
    ASSERT_NE(run.e.Find("Vesta_ADManager"), nullptr) << name;
    EXPECT_NE(run.e.Find("Vesta_ADManager")->GetComponent<ShowADManager>(), nullptr) << name;
  }
}

TEST(PublisherScenes, TheMenusButtonsAskForTheAdsTheAssetFilesThemUnder) {
  SceneRun run;
  run.Load("Menu");
  run.Frames(2);
  run.Click("MenuCanvas/MessageBox/OkButton");  // the welcome of a new profile
  run.Frames(1);
  // Noted after the welcome box is closed, so whatever its button asked for is not counted against
  // the navigation below.
  std::size_t before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("MenuCanvas/MainScreen/ShopButton");
  run.Click("MenuCanvas/ShopScreen/BackButton");
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{})
      << "navigation asks for nothing";
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("MenuCanvas/MainScreen/TournamentButton");
  // Read with no frame stepped after the press, so the request has to be made during the click
  // itself.
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{"ShowADOnPlay"});
  run.Click("MenuCanvas/MessageBox/OkButton");
  run.Frames(1);
  run.Click("MenuCanvas/LocationScreen/Location0");
  run.Frames(1);
  run.Click("MenuCanvas/LevelScreen/Levels/Level1");

  // Across the loading scene into the match, the scanner keeps one wrapper and hears the HUD.
  ASSERT_TRUE(run.FramesUntil("game", 300));
  // Gives the match scene's own objects time to start before wrappers are counted; started alone,
  // this scene has a wrapper too, so a second one would show up here.
  run.Frames(2);
  EXPECT_EQ(run.e.FindObjectsOfType<TarnAds_Show>().size(), 1u);
  // The match starts behind a message box, whose closing is an ad point of its own.
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("HUD/MessageBox/OkButton");
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{"ShowADOnAnyWhere"});
  run.Frames(1);
  // Noted again after a frame, which keeps the calls from closing the box out of the pause
  // button's list.
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("HUD/PauseButton");
  // The lists are compared element by element, so the order of the three requests is checked as
  // well as their presence.
  EXPECT_EQ(MethodsSince(run.e, before),
            (std::vector<std::string>{"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}));
}

namespace {

// True only when the object exists and its whole chain of parents is active. A path that leads
// nowhere counts as not shown rather than failing the test.
bool Shown(engine::Engine& e, const char* path) {
  engine::GameObject* o = e.FindIncludingInactive(path);
  return o && o->activeInHierarchy();
}

}  // namespace

// Follows one new profile from the start button to the usable menu. Waits are counted in frames of
// 1/60 s of real time, which go on while the game's time scale is zero.
TEST(BootScene, TheStartButtonLoadsTheMenuBehindALoadingPanelOfAtLeastTwoRealSeconds) {
  SceneRun run;
  run.Load(scenes::kFirstScene);
  run.Frames(1);
  EXPECT_EQ(run.Scene(), "boot");
  EXPECT_TRUE(Shown(run.e, "Vesta_Canvas/HomePanel"));
  run.Click("Vesta_Canvas/HomePanel/StartButton");
  run.Frames(1);
  EXPECT_FALSE(Shown(run.e, "Vesta_Canvas/HomePanel"));
  EXPECT_TRUE(Shown(run.e, "Vesta_Canvas/LoadingPanel"));

  // The load itself takes a few frames; the panel stays, the menu frozen behind it.
  ASSERT_TRUE(run.FramesUntil("Menu", 30));
  run.Frames(2);
  EXPECT_TRUE(Shown(run.e, "Vesta_Canvas/LoadingPanel"));
  EXPECT_EQ(run.e.clock().timeScale(), 0.f);
  // Noted while the loading panel is still up, so that the requests made as the welcome appears
  // fall inside the compared range.
  const std::size_t before = engine::PublisherActivity::Of(run.e).calls().size();
  // 1.6 s is 96 frames and the 0.3 s below is 18. With the two frames stepped above that makes
  // 116, about 1.93 s since the menu became active; the rest of the two seconds passes during the
  // load.
  run.Seconds(1.6);
  EXPECT_TRUE(Shown(run.e, "Vesta_Canvas/LoadingPanel")) << "not before two real seconds";
  run.Seconds(0.3);
  EXPECT_FALSE(Shown(run.e, "Vesta_Canvas/LoadingPanel"));

  // Then the welcome, with the publisher's interstitials, the game still held.
  EXPECT_TRUE(Shown(run.e, "Vesta_Canvas/PausePanel"));
  EXPECT_EQ(
      run.e.Find("Vesta_Canvas/PausePanel/Box/Info")->GetComponent<engine::ui::Text>()->text(),
      Tarn::Localization::LocalizationService::Instance().GetTextByKey("vestaEnterGame"));
  EXPECT_EQ(MethodsSince(run.e, before), (std::vector<std::string>{"ShowOPPO", "ShowVIVO"}));
  EXPECT_EQ(run.e.clock().timeScale(), 0.f);
  // Leaves the welcome open for 126 frames, long enough for a menu box that did not wait its turn
  // to show itself.
  run.Seconds(2.1);
  // One box at a time: the menu's welcome of a new profile, then the day's reward, each only
  // once the one before is closed.
  EXPECT_FALSE(Shown(run.e, "MenuCanvas/MessageBox"));
  EXPECT_FALSE(Shown(run.e, "MenuCanvas/DailyRewardPanel"));
  run.Click("Vesta_Canvas/PausePanel/Box/Vesta_ContinueButton");
  run.Frames(1);
  run.Click("MenuCanvas/MessageBox/OkButton");
  // The reward is due between 0.5 s and 1.1 s after the menu's box is closed: this wait must end
  // before it, and the 0.6 s further down must reach it.
  run.Seconds(0.5);
  EXPECT_FALSE(Shown(run.e, "MenuCanvas/DailyRewardPanel"));
  // What the state reports, so that a driver knows a box is still to come before it presses.
  const auto opening = [&run] {
    return run.e.FindObjectOfType<MenuController>()->DescribeState()->at("opening") == true;
  };
  EXPECT_TRUE(opening());
  run.Seconds(0.6);
  EXPECT_FALSE(opening());
  // Click fails the test when its target cannot be pressed, so these two lines also prove that the
  // reward panel is open and that nothing covers the menu once it is collected.
  run.Click("MenuCanvas/DailyRewardPanel/CollectButton");
  run.Click("MenuCanvas/MainScreen/TournamentButton");
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(BootScene, TheMusicSwitchAndVolumeAreThePlayersAfterARestart) {
  const auto file =
      std::filesystem::temp_directory_path() / ("music-" + std::to_string(::getpid()) + ".db");
  std::filesystem::remove(file);
  // Plays one session: a new engine over the same file, destroyed when the lambda returns, so the
  // next call stands for a restart.
  auto run = [&](const std::function<void(SceneRun&, engine::AudioSource&)>& play) {
    engine::Log storeLog;  // outlives the run that writes through it
    engine::Engine::Options o = scenes_test::Options();
    o.prefs = engine::PreferenceStore::Open(file, storeLog);
    SceneRun r(std::move(o));
    r.Load(scenes::kFirstScene);
    r.Frames(2);
    engine::GameObject* music = r.e.Find("Vesta_BGM Manager");
    // A fatal failure leaves only this lambda: the session's checks are skipped, but the later
    // sessions still run.
    ASSERT_NE(music, nullptr);
    play(r, *music->GetComponent<engine::AudioSource>());
  };
  run([](SceneRun& r, engine::AudioSource& music) {
    // A first run: music on, at six tenths.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.clip()->name(), "music");
    EXPECT_TRUE(music.loop());
    EXPECT_FLOAT_EQ(music.volume(), 0.6f);
    r.Click("Vesta_Canvas/HomePanel/MusicSettings/Vesta_MusicToggle");
    EXPECT_FALSE(music.isPlaying());
    r.e.Find("Vesta_Canvas/HomePanel/MusicSettings/VolumeSlider")
        ->GetComponent<engine::ui::Slider>()
        ->SetValue(3.f);
    // The slider counts in tenths, so 3 gives 0.3, and the source takes the volume even while it
    // is silent.
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_EQ(r.e.Find("Vesta_Canvas/HomePanel/MusicSettings/VolumeValue")
                  ->GetComponent<engine::ui::Text>()
                  ->text(),
              "Volume: 3");
  });
  run([](SceneRun& r, engine::AudioSource& music) {
    EXPECT_FALSE(music.isPlaying());
    EXPECT_FLOAT_EQ(music.volume(), 0.3f);
    EXPECT_FALSE(r.e.Find("Vesta_Canvas/HomePanel/MusicSettings/Vesta_MusicToggle")
                     ->GetComponent<engine::ui::Toggle>()
                     ->isOn());
    r.Click("Vesta_Canvas/HomePanel/MusicSettings/Vesta_MusicToggle");
    EXPECT_TRUE(music.isPlaying());
  });
  // The third session shows that switching on again replaced the stored "off" of the first one.
  run([](SceneRun&, engine::AudioSource& music) { EXPECT_TRUE(music.isPlaying()); });
  std::filesystem::remove(file);
}
