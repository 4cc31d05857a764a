// Skill pays at the lake: a newcomer who keeps the tension in the band and answers every
// hint, but casts wherever the view points, reaches the podium of the first level in most
// seeds. (The benchmark `BM_NewcomerLakeLevel0` gives the figure over twenty seeds, and the
// wall in the middle of the lake beside it.)

#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoAngler.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "scenes/GameScenes.h"

namespace {

int NewcomerPlaceAtTheLakesFirstLevel(std::uint32_t seed) {
  engine::Engine::Options o;
  o.seed = seed;
  o.dataDir = FISHING_DATA_DIR;
  engine::Engine e(std::move(o));
  e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
  bot::AutoAngler angler(e, bot::Skill::Newcomer(), seed);
  scenes::RegisterGameScenes(e);
  e.scenes().LoadSceneNow(scenes::kFirstScene);
  for (int i = 0; i < 60 * 60 * 5 && !angler.finished(); ++i) {
    angler.BeforeFrame();
    e.Step(1.0 / 60);
  }
  GameController* match = GameController::insctance.get();
  if (!angler.finished() || !match) return 0;
  EXPECT_EQ(angler.tally().lost, 0) << "seed " << seed << ": it fights well";
  return std::stoi(match->gameMenu->PlaceText->text());
}

}  // namespace

TEST(Newcomer, ReachesTheLakesFirstPodiumInSevenOfTenSeeds) {
  int podiums = 0;
  std::string places;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    const int place = NewcomerPlaceAtTheLakesFirstLevel(seed);
    ASSERT_GT(place, 0) << "seed " << seed << " never reached the end panel";
    places += std::to_string(place) + " ";
    podiums += place <= 3;
  }
  EXPECT_GE(podiums, 7) << "places by seed: " << places;
}
