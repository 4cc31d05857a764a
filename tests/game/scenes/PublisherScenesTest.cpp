#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/PublisherActivity.h"
#include "game/ads/ShowADManager.h"
#include "game/ads/TarnAds_Show.h"
#include "game/ads/VestaADManager.h"
#include "game/foundation/LiveInstance.h"
#include "tests/game/scenes/SceneFixture.h"

namespace {

using scenes_test::SceneRun;

std::vector<std::string> MethodsSince(engine::Engine& e, std::size_t from) {
  std::vector<std::string> out;
  const auto& calls = engine::PublisherActivity::Of(e).calls();
  for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].method);
  return out;
}

}  // namespace

TEST(PublisherScenes, EverySceneStartedOnItsOwnHasTheAdWrapperAndTheButtonScanner) {
  for (const char* name : {"Menu", "loading", "game"}) {
    SceneRun run;
    run.Load(name);
    run.Frames(2);
    EXPECT_NE(Tarn::Utils::LiveInstance(TarnAds_Show::Instance, run.e), nullptr) << name;
    EXPECT_NE(Tarn::Utils::LiveInstance(VestaADManager::_instance, run.e), nullptr) << name;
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
  std::size_t before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("MenuCanvas/MainScreen/ShopButton");
  run.Click("MenuCanvas/ShopScreen/BackButton");
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{}) << "navigation asks for nothing";
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("MenuCanvas/MainScreen/TournamentButton");
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{"ShowADOnPlay"});
  run.Click("MenuCanvas/MessageBox/OkButton");
  run.Frames(1);
  run.Click("MenuCanvas/LocationScreen/Location0");
  run.Frames(1);
  run.Click("MenuCanvas/LevelScreen/Levels/Level1");

  // Across the loading scene into the match, the scanner keeps one wrapper and hears the HUD.
  ASSERT_TRUE(run.FramesUntil("game", 300));
  run.Frames(2);
  EXPECT_EQ(run.e.FindObjectsOfType<TarnAds_Show>().size(), 1u);
  // The match starts behind a message box, whose closing is an ad point of its own.
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("HUD/MessageBox/OkButton");
  EXPECT_EQ(MethodsSince(run.e, before), std::vector<std::string>{"ShowADOnAnyWhere"});
  run.Frames(1);
  before = engine::PublisherActivity::Of(run.e).calls().size();
  run.Click("HUD/PauseButton");
  EXPECT_EQ(MethodsSince(run.e, before), (std::vector<std::string>{"ShowOPPO", "ShowVIVO", "ShowADOnAnyWhere"}));
}
