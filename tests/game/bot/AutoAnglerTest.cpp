// The bot plays whole tournaments in the real scenes, from a new profile in memory, through
// the menu and the loading scene, at 60 frames a second of the test's own clock.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Text.h"
#include "game/bot/AutoAngler.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/fight/Swipes.h"
#include "game/profile/PlayerData.h"
#include "game/profile/ProfileKeys.h"
#include "scenes/GameScenes.h"

namespace {

constexpr double kFrame = 1.0 / 60;
// The menu (with a new player's daily reward), the loading scene, 180 s of clock, the boxes on
// the way and the end panel.
constexpr int kFrameLimit = 60 * 60 * 5;

engine::Engine::Options DataOptions(std::uint32_t seed) {
  engine::Engine::Options o;
  o.seed = seed;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

std::string Localized(const char* key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// A new player opening the game: an empty store, the first scene, the bot at the controls.
// Each frame it notes what a test may want to know afterwards.
struct BotRun {
  explicit BotRun(bot::Skill skill, std::uint32_t seed = 1)
      : e(DataOptions(seed)), angler(e, skill, seed) {
    e.SetService<engine::UrlOpener>(std::make_shared<engine::FakeUrlOpener>(e));
    scenes::RegisterGameScenes(e);
    e.scenes().LoadSceneNow(scenes::kFirstScene);
  }

  void PlayToTheEnd() {
    for (int i = 0; i < kFrameLimit && !angler.finished(); ++i) {
      angler.BeforeFrame();
      e.Step(kFrame);
      Observe();
    }
  }

  void Observe() {
    scenesSeen.insert(e.scenes().GetActiveScene().name());
    GameController* match = GameController::insctance.get();
    if (!match) return;
    if (match->isFishPeck && e.clock().timeScale() > 0.f) {
      fightFrames += 1;
      // The band is the scene's: the bot sees it on the bar.
      if (!(match->minGoodTendion < match->tension() && match->tension() < match->maxGoodTension))
        framesOutOfBand += 1;
    }
    if (Swipes* hints = match->gameMenu ? match->gameMenu->swipes.get() : nullptr;
        hints && !listening) {
      hints->Answered.Connect([this](Swipes::SwipeAnswer answer) {
        if (answer == Swipes::SwipeAnswer::Wrong) wrongAnswers += 1;
        else rightAnswers += 1;
      });
      listening = true;
    }
    if (Poppup* box = match->poppupController ? match->poppupController->poppup.get() : nullptr;
        box && box->isShown() && box->messageText)
      messagesSeen.insert(box->messageText->text());
  }

  engine::Engine e;
  bot::AutoAngler angler;
  std::set<std::string> scenesSeen;
  std::set<std::string> messagesSeen;
  int fightFrames = 0;
  int framesOutOfBand = 0;
  int rightAnswers = 0;
  int wrongAnswers = 0;
  bool listening = false;
};

TEST(AutoAngler, PerfectBotPlaysTheFirstLakeTournamentFromTheMenuToTheEndPanel) {
  BotRun run(bot::Skill::Perfect());
  run.PlayToTheEnd();
  ASSERT_TRUE(run.angler.finished()) << run.angler.Describe().dump();
  EXPECT_EQ(run.scenesSeen, (std::set<std::string>{"boot", "Menu", "loading", "game"}));

  GameController* match = GameController::insctance.get();
  ASSERT_NE(match, nullptr);
  PlayerData* profile = PlayerData::instance.get();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->selectedLevelId, 0);
  EXPECT_FALSE(match->isFreeFishing);

  // It fished: fish landed and on the table, none lost, every hint answered the right way,
  // the tension kept inside the band throughout, and the UI never refused it.
  const auto& tally = run.angler.tally();
  EXPECT_GE(tally.landed, 3) << run.angler.Describe().dump();
  EXPECT_EQ(tally.lost, 0);
  EXPECT_GT(match->playerTableCompetition->weights.at(0), 0.f);
  EXPECT_GT(run.rightAnswers, tally.landed);  // side hints and the final ones
  EXPECT_EQ(run.wrongAnswers, 0);
  EXPECT_GT(run.fightFrames, 600);
  EXPECT_EQ(run.framesOutOfBand, 0);
  EXPECT_EQ(tally.clickFailures, 0);

  // The end panel says how it went; the bot closed the last message box and stopped there.
  GameMenuController* menu = match->gameMenu.get();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->EndGameUI->activeInHierarchy());
  const std::string place = menu->PlaceText->text();
  ASSERT_EQ(place.size(), 3u) << place;
  EXPECT_EQ(place.substr(1), "/5");
  const int placeNumber = place[0] - '0';
  const int reward = std::stoi(menu->RewardText->text());
  if (placeNumber <= 3) {
    EXPECT_EQ(reward, 150);  // the lake's first reward step, no level bonus at level 0
    EXPECT_TRUE(run.messagesSeen.count(Localized("winGame")));
  } else {
    EXPECT_EQ(reward, 0);
    EXPECT_TRUE(run.messagesSeen.count(Localized("loseGame")));
  }
  EXPECT_FALSE(match->poppupController->poppup->isShown());

  // The tournament's end saved the profile: experience, and the next level opened on a win.
  const engine::PreferenceStore& store = run.e.prefs();
  EXPECT_EQ(store.GetInt(ProfileKeys::kPlayerExp, -1), profile->playerExp);
  EXPECT_GE(profile->playerExp, 3 * tally.landed);
  EXPECT_EQ(store.GetInt(ProfileKeys::LocationMaxLevel(0), -1), placeNumber <= 3 ? 1 : 0);
  EXPECT_EQ(store.GetInt("money", -1), profile->gold());

  // Stopped means stopped: more frames change nothing on the panel.
  const double gameTime = run.e.clock().time();
  for (int i = 0; i < 120; ++i) {
    run.angler.BeforeFrame();
    run.e.Step(kFrame);
  }
  EXPECT_EQ(run.e.clock().time(), gameTime);
  EXPECT_TRUE(menu->EndGameUI->activeInHierarchy());
}

TEST(AutoAngler, SloppyBotLosesFishToASlackOrBrokenLine) {
  BotRun run(bot::Skill::Sloppy(), 5);
  run.PlayToTheEnd();
  ASSERT_TRUE(run.angler.finished()) << run.angler.Describe().dump();
  const auto& tally = run.angler.tally();
  EXPECT_GE(tally.lost, 1) << run.angler.Describe().dump();
  EXPECT_TRUE(run.messagesSeen.count(Localized("loseFish")) ||
              run.messagesSeen.count(Localized("loseLine")));
  EXPECT_GT(run.framesOutOfBand, 0);
  EXPECT_GT(run.wrongAnswers, 0);
  // Clumsy, not broken: the casts still went out and the boxes still got closed.
  EXPECT_GE(tally.casts, 2);
  EXPECT_FALSE(GameController::insctance->poppupController->poppup->isShown());
}

}  // namespace
