#include "game/match/controller/GameController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/RatePrompt.h"
#include "game/profile/ProfileKeys.h"
#include "tests/game/controller/MatchFixture.h"

using controller_test::Localized;
using controller_test::Match;
using controller_test::MatchSetup;

namespace {

Location RewardedLocation(std::vector<LocationReward> steps, int maxLevel = 0) {
  Location l;
  l.rewards = std::move(steps);
  l.maxLevel = maxLevel;
  return l;
}

MatchSetup AtLevel(int level, std::vector<LocationReward> steps = {{20, 100}}, int maxLevel = 0) {
  MatchSetup s;
  s.selectedLevelId = level;
  s.locations = {RewardedLocation(std::move(steps), maxLevel)};
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Setup.

TEST(GameController, StartSetsUpATournamentFromTheProfile) {
  Match m(AtLevel(7));
  EXPECT_EQ(GameController::insctance.get(), m.game);
  EXPECT_FALSE(m.game->isFreeFishing);
  EXPECT_EQ(m.game->Data.get(), m.data);
  EXPECT_EQ(m.bots->playerTable.get(), m.competition);
  EXPECT_EQ(m.bots->curLevel, 7);
  EXPECT_EQ(m.bots->countLevels, m.data->countLevels);
  EXPECT_TRUE(m.timer->isRunning());
  // The tackle factor is recomputed for the match: starter tackle weighs as caught.
  EXPECT_FLOAT_EQ(m.data->weightModificator, 1.f);

  // The rivals get distinct names from the pool; the player's own entry is the scene's.
  const auto& names = m.game->playerNames;
  EXPECT_EQ(names[0], "Me");
  const std::set<std::string> rivals(names.begin() + 1, names.end());
  EXPECT_EQ(rivals.size(), 4u);
  for (const auto& n : rivals) EXPECT_EQ(n.rfind("Rival", 0), std::string::npos) << n;
  EXPECT_EQ(m.game->possiblePlayerNames.size(), 10u - 4u);

  // The chosen rod hangs in the angler's hands.
  EXPECT_EQ(m.game->rod.get(), m.rods[0]);
  EXPECT_EQ(m.rods[0]->transform().parent(), &m.rodPlace->transform());
  EXPECT_EQ(m.rods[0]->transform().localPosition, glm::vec3(0.f));
  EXPECT_EQ(m.game->bobber.get(), m.bobbers[0]);
}

TEST(GameController, WithNothingWiredEveryPhaseRunsAndAsksNoOne) {
  // No rig, HUD, table, clock or message box: the listeners of its events are all there is.
  engine::Engine e(controller_test::DataOptions());
  auto* data = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  auto* game = e.CreateGameObject("Game")->AddComponent<GameController>();
  int started = 0, caught = 0, won = 0;
  game->OnStartGame.Connect([&] { ++started; });
  game->OnFishCatched.Connect([&] { ++caught; });
  game->OnWinGame.Connect([&] { ++won; });
  e.Step(1.0 / 60);
  EXPECT_EQ(started, 1);
  const int money = data->gold();

  game->OnFishingButtonClick();  // no rig to cast with
  EXPECT_EQ(game->DescribeState()->at("cast"), "Ready");
  game->Casting();
  game->EndCasting(true);
  EXPECT_TRUE(game->isCast);
  game->SetFishPesk();  // no rig: no fish can bite
  EXPECT_FALSE(game->isFishPeck);
  for (int i = 0; i < 60 * 6; ++i) e.Step(1.0 / 60);  // the bite's timer fires into nothing

  game->isFishPeck = true;
  game->OnFishingButtonDown();
  e.Step(1.0 / 60);
  game->SetTension(1.f);
  game->StopFishing(true);
  game->GetFish();
  EXPECT_EQ(game->fishId, -1);
  EXPECT_FALSE(game->curFish);
  EXPECT_EQ(caught, 0);

  game->EndGame();  // no table: no place, so no win and no pay
  EXPECT_EQ(won, 0);
  EXPECT_EQ(data->gold(), money);
}

TEST(GameController, StartShowsTheStartMessageAndStopsTheGame) {
  // The fixture closes the box after Start; watch the frame in which Start runs instead.
  engine::Engine e(controller_test::DataOptions());
  engine::GameObject* box = e.CreateGameObject("Box");
  auto* poppup = e.CreateGameObject("Poppup")->AddComponent<Poppup>();
  poppup->poppupGO = box;
  poppup->messageText = box->AddComponent<engine::ui::Text>();
  auto* holder = e.CreateGameObject("Holder")->AddComponent<PoppupController>();
  holder->poppup = poppup;
  e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
  auto* game = e.CreateGameObject("Game")->AddComponent<GameController>();
  game->poppupController = holder;
  int started = 0;
  game->OnStartGame.Connect([&] { ++started; });
  e.Step(1.0 / 60);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(poppup->isShown());
  EXPECT_EQ(poppup->messageText->text(), Localized("startFishingPoppup"));
  EXPECT_EQ(e.clock().timeScale(), 0.f);
}

TEST(GameController, FreeFishingUsesTheFreeTableAndNoClock) {
  MatchSetup s;
  s.selectedLevelId = -1;
  Match m(s);
  EXPECT_TRUE(m.game->isFreeFishing);
  EXPECT_FALSE(m.timer->isRunning());
  EXPECT_EQ(m.game->DescribeState()->at("mode"), "free");
}

TEST(GameController, SceneArraysShorterThanTheProfilesIdsAreClamped) {
  MatchSetup s;
  s.selectedRodId = 5;     // a rod the profile owns, but the scene has only two
  s.selectedBobberId = 3;  // and only one bobber
  s.bobberCount = 1;
  s.selectLocationId = 2;  // one location in the list
  s.locations = {RewardedLocation({{20, 100}}, 3)};
  s.selectedLevelId = 3;
  Match m(s);
  EXPECT_EQ(m.game->rod.get(), m.rods[1]);
  EXPECT_EQ(m.game->bobber.get(), m.bobbers[0]);
  EXPECT_TRUE(m.log->Contains(engine::LogLevel::Warning, "rod id 5"));
  EXPECT_TRUE(m.log->Contains(engine::LogLevel::Warning, "bobber id 3"));

  // The location read for the reward and the unlock is the last one there is.
  EXPECT_EQ(m.game->GetCurrentReward(1), 100);
  EXPECT_EQ(m.data->locationInfos[0].maxLevel, 4);
  EXPECT_TRUE(m.log->Contains(engine::LogLevel::Warning, "location id 2"));
}

// ---------------------------------------------------------------------------------------------
// The fight loop.

TEST(GameController, GoodBandEdgesAreOutside) {
  const struct {
    float tension;
    bool green, low, high;
  } cases[] = {
      {0.45f, false, true, false},
      {0.46f, true, false, false},
      {0.54f, true, false, false},
      {0.55f, false, false, true},
  };
  for (const auto& c : cases) {
    Match m;
    m.Hooked();
    m.game->SetTension(c.tension);
    // A stopped clock holds the tension exactly where the case puts it.
    m.e.clock().SetTimeScale(0.f);
    m.e.Step(Match::kFrame);
    const engine::Color zone = m.menu->tensionFillZoneImage->color();
    EXPECT_EQ(zone, c.green ? engine::colors::green : m.game->orange) << c.tension;
    EXPECT_EQ(m.menu->warningLowTension->activeSelf(), c.low) << c.tension;
    EXPECT_EQ(m.menu->warningHighTension->activeSelf(), c.high) << c.tension;
    EXPECT_FLOAT_EQ(m.menu->tensionSlider->value(), c.tension);
  }
}

TEST(GameController, LineComesInOnlyInsideTheBandWhileHeldAndTheFishAllows) {
  constexpr float kFrameTime = static_cast<float>(Match::kFrame);
  const struct {
    float tension;
    bool held, canPull;
    float metresPerSecond;  // positive: line comes in
  } cases[] = {
      {0.5f, true, true, 8.f},    {0.5f, true, false, 0.f},  // the fish is not tired enough
      {0.5f, false, true, 0.f},                              // not reeling
      {0.6f, true, true, -4.f},    // over the band: the fish takes line even while reeling
      {0.4f, false, false, -4.f},  // slack
  };
  for (const auto& c : cases) {
    Match m;
    m.Hooked(10.f);
    m.game->SetTension(c.tension);
    m.game->isFishingButtonDown = c.held;
    m.fish->canPull = c.canPull;
    m.e.Step(Match::kFrame);
    EXPECT_NEAR(10.f - m.game->curDistanceToFish, c.metresPerSecond * kFrameTime, 1e-4f)
        << c.tension << " held " << c.held << " canPull " << c.canPull;
  }
}

TEST(GameController, TensionFollowsTheButtonAndIsPinnedOnceTheFishIsSpent) {
  Match m;
  m.Hooked();
  m.game->isFishingButtonDown = true;
  m.e.Step(Match::kFrame);
  EXPECT_NEAR(m.game->tension(), 0.5f + 0.4f / 60, 1e-5f);
  m.game->isFishingButtonDown = false;
  m.e.Step(Match::kFrame);
  m.e.Step(Match::kFrame);
  EXPECT_NEAR(m.game->tension(), 0.5f - 0.4f / 60, 1e-5f);

  m.fish->health = 1.f;
  m.fish->ChangeHealth(2.f);  // worn down past zero
  m.game->SetTension(0.7f);
  m.e.Step(Match::kFrame);
  EXPECT_FLOAT_EQ(m.game->tension(), 0.5f);
}

TEST(GameController, ATiredFishLeftWaitingBringsThePromptToReel) {
  Match m;
  m.Hooked();
  m.fish->health = 1.f;
  m.fish->ChangeHealth(2.f);
  ASSERT_EQ(m.fish->health, 0.f);
  m.game->isFishingButtonDown = false;
  m.StepUntil([] { return false; }, 1.0);
  EXPECT_FALSE(m.menu->reelPrompt->activeSelf()) << "a moment first";
  m.StepUntil([] { return false; }, 1.0);
  EXPECT_TRUE(m.menu->reelPrompt->activeSelf()) << "then the prompt";
  EXPECT_GE(m.fish->health, 0.f);
  m.game->isFishingButtonDown = true;
  m.e.Step(Match::kFrame);
  EXPECT_FALSE(m.menu->reelPrompt->activeSelf()) << "gone as soon as the player reels";
  m.game->isFishingButtonDown = false;
  m.StepUntil([] { return false; }, 2.0);
  ASSERT_TRUE(m.menu->reelPrompt->activeSelf());
  m.game->StopFishing(true);
  EXPECT_FALSE(m.menu->reelPrompt->activeSelf()) << "and with the fight";
}

TEST(GameController, LineLimitsLoseTheFishAndPauseTheGame) {
  const struct {
    bool held;
    const char* message;
    float limit;
  } cases[] = {{true, "loseLine", 1.f}, {false, "loseFish", 0.f}};
  for (const auto& c : cases) {
    Match m;
    m.BobberInTheWater();
    m.Hooked();
    m.game->isFishingButtonDown = c.held;
    // 0.5 to either end at 0.4 a second.
    const int frames = m.StepUntil([&] { return !m.game->isFishPeck; }, 3);
    EXPECT_NEAR(frames * Match::kFrame, 1.25, 2 * Match::kFrame) << c.message;
    EXPECT_TRUE(m.poppup->isShown());
    EXPECT_EQ(m.MessageText(), Localized(c.message));
    EXPECT_EQ(m.e.clock().timeScale(), 0.f);
    EXPECT_EQ(m.scale->curtentTimeScale, 0.f);
    EXPECT_FALSE(m.menu->tensionSliderGO->activeSelf());
    EXPECT_EQ(m.menu->tensionSlider->value(), c.limit);
    EXPECT_FLOAT_EQ(m.game->tension(), m.game->startTensionValue);  // ready for the next fight
    EXPECT_EQ(m.game->DescribeState()->at("cast"), "Reeling");
  }
}

TEST(GameController, ClosingTheLossMessageResumesTheReelInInSlowMotion) {
  Match m;
  engine::GameObject* effect = m.e.CreateGameObject("SlowMotionEffect");
  m.scale->slowMotionScreenEffectGO = effect;
  m.BobberInTheWater();
  m.Hooked();
  m.game->SetTension(0.f);  // slack: the fish is lost and the rig starts reeling in
  ASSERT_TRUE(m.poppup->isShown());
  EXPECT_EQ(m.e.clock().timeScale(), 0.f);

  m.poppup->Hide();
  // The bobber is still coming back: the game runs on at the rig's slow motion, which its
  // screen effect keeps showing, not at full speed.
  EXPECT_EQ(m.e.clock().timeScale(), 0.5f);
  EXPECT_TRUE(effect->activeSelf());
}

TEST(GameController, AFightEndedThisFrameAsksForNoSwipe) {
  Match m;
  m.BobberInTheWater();
  m.Hooked(0.5f);  // close enough for the final hint
  m.game->SetTension(0.999f);
  m.game->isFishingButtonDown = true;
  m.game->swipeShowNow = true;  // a side hint still up when the line breaks
  m.e.Step(Match::kFrame);
  EXPECT_FALSE(m.game->isFishPeck);
  EXPECT_FALSE(m.game->swipeShowNow);
  EXPECT_FALSE(m.game->endSwipe);
  EXPECT_FLOAT_EQ(m.game->curDistanceToFish, 0.5f);
}

TEST(GameController, StopFishingWithNoFightOnOnlyHidesTheWarnings) {
  Match m;
  m.Hooked();
  m.menu->warningLowTension->SetActive(true);
  m.game->StopFishing(false);  // the rig's bobber is still on the rod
  EXPECT_FALSE(m.menu->warningLowTension->activeSelf());
  EXPECT_TRUE(m.game->isFishPeck);
  EXPECT_FALSE(m.poppup->isShown());
}

TEST(GameController, SideHintsComeEverySevenSecondsOfFight) {
  Match m;
  m.FreezeTension();
  m.Hooked();
  const int first = m.StepUntil([&] { return m.game->swipeShowNow; }, 10);
  EXPECT_NEAR(first * Match::kFrame, 7.0, 2 * Match::kFrame);
  EXPECT_FALSE(m.game->endSwipe);

  // Answered a second later; the clock kept running while the hint was up.
  m.StepUntil([] { return false; }, 1);
  m.game->swipeShowNow = false;
  const int second = m.StepUntil([&] { return m.game->swipeShowNow; }, 10);
  EXPECT_NEAR((second + 60) * Match::kFrame, 7.0, 2 * Match::kFrame);

  // A spent fish (worn down past zero) asks for no more side swipes.
  m.game->swipeShowNow = false;
  m.fish->health = 1.f;
  m.fish->ChangeHealth(2.f);
  m.StepUntil([&] { return m.game->swipeShowNow; }, 10);
  EXPECT_FALSE(m.game->swipeShowNow);
}

TEST(GameController, FinalUpwardHintAtOneMetre) {
  const struct {
    float distance;
    bool asked;
  } cases[] = {{1.01f, false}, {1.f, true}, {0.2f, true}};
  for (const auto& c : cases) {
    Match m;
    m.FreezeTension();
    m.Hooked(c.distance);
    m.e.Step(Match::kFrame);
    EXPECT_EQ(m.game->endSwipe, c.asked) << c.distance;
    EXPECT_EQ(m.game->swipeShowNow, c.asked) << c.distance;
  }
}

TEST(GameController, WrongAnswerPutsTheFishBackWhereItBit) {
  Match m;
  m.FreezeTension();
  m.player->AddPosibleFish(2);
  m.game->SetFishPesk();
  ASSERT_TRUE(m.game->isFishPeck);
  EXPECT_FLOAT_EQ(m.game->distanceToFish, 10.f);
  EXPECT_TRUE(m.menu->tensionSliderGO->activeSelf());

  // Reeled close and asked for the final swipe, then answered wrongly.
  m.bobbers[0]->transform().SetPosition({0.f, 0.f, 0.8f});
  m.game->curDistanceToFish = 0.8f;
  m.game->endSwipe = true;
  m.game->SetBobberAtStartPositionAgain();
  EXPECT_EQ(m.bobbers[0]->transform().position(), glm::vec3(0.f, 0.1f, 10.f));
  EXPECT_NEAR(m.game->curDistanceToFish, std::sqrt(100.01f), 1e-4f);
  EXPECT_FALSE(m.game->endSwipe);

  // Far again: the final hint waits for the next time the fish is within a metre.
  m.e.Step(Match::kFrame);
  EXPECT_FALSE(m.game->swipeShowNow);
  m.game->curDistanceToFish = 0.9f;
  m.e.Step(Match::kFrame);
  EXPECT_TRUE(m.game->endSwipe);
}

TEST(GameController, SwipeHintClockStartsAtTheBite) {
  Match m;
  m.game->currentTime = 6.5f;  // left over from an earlier fight
  m.player->AddPosibleFish(0);
  m.game->SetFishPesk();
  EXPECT_EQ(m.game->currentTime, 0.f);
}

TEST(GameController, ABiteAtASpotWithNoFishEndsTheCast) {
  Match m;
  m.game->EndCasting(false);
  m.BobberInTheWater();
  m.game->SetFishPesk();
  EXPECT_FALSE(m.game->isFishPeck);
  EXPECT_FALSE(m.player->isFishing);  // the rig reels in
  EXPECT_EQ(m.game->DescribeState()->at("cast"), "Reeling");
  EXPECT_FALSE(m.menu->tensionSliderGO->activeSelf());
  EXPECT_TRUE(m.log->Contains(engine::LogLevel::Info, "Stop"));

  // A landing from the same empty spot reads no catalog entry and earns nothing.
  const int exp = m.data->GetExp();
  m.game->GetFish();
  EXPECT_EQ(m.game->fishId, -1);
  EXPECT_EQ(m.data->GetExp(), exp);
  EXPECT_EQ(m.competition->weights[0], 0.f);
}

// ---------------------------------------------------------------------------------------------
// Landing.

TEST(GameController, CatchWeightIsTheSpeciesMinimumTimesTheTackle) {
  const struct {
    int level;
    float greatChance;
    float weight;
    int exp, greatFish;
  } cases[] = {
      {3, 1.f, 1.3f, 3, 0},  // a tournament has no great fish
      {-1, 0.f, 1.3f, 3, 0},
      {-1, 1.f, 1.3f * 1.25f, 10, 1},
  };
  for (const auto& c : cases) {
    Match m(AtLevel(c.level));
    m.data->greatFishChance = c.greatChance;
    int rare = 0, caught = 0;
    m.game->OnRareFishCatched.Connect([&] { ++rare; });
    m.game->OnFishCatched.Connect([&] { ++caught; });
    const int exp = m.data->GetExp();
    m.player->AddPosibleFish(0);  // Ruffe, 1.3 at the least
    m.game->GetFish();
    EXPECT_EQ(m.game->fishId, 0);
    EXPECT_FLOAT_EQ(m.game->curFishWeight, c.weight) << c.level << " " << c.greatChance;
    ASSERT_TRUE(m.game->curFish);
    EXPECT_EQ(m.game->curFish->name, "Ruffe");
    EXPECT_EQ(m.data->GetExp() - exp, c.exp);
    EXPECT_EQ(rare, c.greatFish);
    EXPECT_EQ(caught, 1);
    EXPECT_EQ(m.data->locationInfos[0].countOfGreatFishs, c.greatFish);
    // Saved at once.
    EXPECT_EQ(m.e.prefs().GetInt(ProfileKeys::LocationGreatFishs(0), 0), c.greatFish);
    PlayerTableController* table = c.level < 0 ? m.freeTable : m.competition;
    PlayerTableController* other = c.level < 0 ? m.competition : m.freeTable;
    EXPECT_FLOAT_EQ(table->weights[0], c.weight);
    EXPECT_EQ(other->weights[0], 0.f);
  }
}

TEST(GameController, FirstCatchOfASpeciesIsAnnouncedOnce) {
  Match m(AtLevel(-1));
  m.data->greatFishChance = 1.f;  // a great fish and a first catch at once
  m.player->AddPosibleFish(4);
  const std::string key = ProfileKeys::FishCatched(m.catalog->Fishes[4].name);
  m.game->GetFish();
  EXPECT_TRUE(m.poppup->isShown());
  EXPECT_EQ(m.MessageText(), Localized("firstCatchFish"));
  EXPECT_EQ(m.e.clock().timeScale(), 0.f);
  EXPECT_EQ(m.scale->curtentTimeScale, 0.f);
  EXPECT_TRUE(m.catalog->Fishes[4].isCathed);
  EXPECT_EQ(m.e.prefs().GetInt(key, 0), 1);

  m.poppup->Hide();
  m.data->greatFishChance = 0.f;
  m.game->GetFish();
  EXPECT_FALSE(m.poppup->isShown());
}

TEST(GameController, TheLandedFishIsTheCatalogsOwnEntryByItsId) {
  Match m(AtLevel(-1));
  m.player->AddPosibleFish(4);
  m.game->GetFish();
  EXPECT_EQ(m.game->curFish.id(), 4);
  EXPECT_EQ(m.game->curFish.get(), &m.catalog->Fishes[4]);
  // Not a copy taken before the catch was recorded.
  EXPECT_TRUE(m.game->curFish->isCathed);

  // An id the catalog lacks lands nothing and keeps the last fish.
  m.game->AddWidth(FishData::kFishCount + 3, false);
  EXPECT_EQ(m.game->curFish.id(), 4);
  EXPECT_FALSE(CatalogFish(FishData::kFishCount + 3));
  EXPECT_FALSE(CatalogFish(-1));
}

// ---------------------------------------------------------------------------------------------
// End of a tournament.

TEST(GameController, PodiumPlacesWinAndTheRestLose) {
  const struct {
    std::vector<float> weights;  // the player first
    const char* placeText;
    bool win;
  } cases[] = {
      {{5, 1, 1, 1, 1}, "1/5", true},
      {{5, 5, 1, 1, 1}, "1/5", true},  // a tie with the best rival shares first place
      {{5, 9, 9, 1, 1}, "3/5", true},
      {{5, 9, 9, 9, 1}, "4/5", false},
  };
  for (const auto& c : cases) {
    Match m(AtLevel(3));
    m.competition->weights = c.weights;
    int wins = 0;
    m.game->OnWinGame.Connect([&] { ++wins; });
    const int gold = m.data->gold();
    const int exp = m.data->GetExp();
    m.game->EndGame();
    EXPECT_EQ(m.menu->PlaceText->text(), c.placeText);
    EXPECT_EQ(m.MessageText(), Localized(c.win ? "winGame" : "loseGame")) << c.placeText;
    EXPECT_EQ(wins, c.win ? 1 : 0);
    EXPECT_EQ(m.data->gold() - gold, c.win ? 100 : 0);
    EXPECT_EQ(m.menu->RewardText->text(), c.win ? "100" : "0");
    EXPECT_EQ(m.data->GetExp() - exp, c.win ? 30 : 0);
    EXPECT_EQ(m.data->continuedLoseCount, c.win ? 0 : 1);
    // Closing the result calls the ad wrapper and leaves the game stopped for the end panel.
    EXPECT_TRUE(m.poppup->showAdd);
    m.poppup->Hide();
    EXPECT_FALSE(m.poppup->showAdd);
    EXPECT_EQ(m.e.clock().timeScale(), 0.f);
  }
}

TEST(GameController, TheClockEndsTheTournamentAndLossesAddUp) {
  Match m(AtLevel(3));
  m.competition->weights = {0, 9, 9, 9, 9};
  m.data->continuedLoseCount = 1;
  m.timer->TimeEnd();
  EXPECT_EQ(m.menu->PlaceText->text(), "5/5");
  EXPECT_EQ(m.MessageText(), Localized("loseGame"));
  EXPECT_EQ(m.data->continuedLoseCount, 2);
  EXPECT_FALSE(m.menu->LoseContinueMenuGO->activeSelf());

  m.poppup->Hide();
  m.game->EndGame();
  EXPECT_EQ(m.data->continuedLoseCount, 3);  // the third loss in a row: the continue offer opens
  EXPECT_TRUE(m.menu->LoseContinueMenuGO->activeSelf());
}

TEST(GameController, TestWinAndTestLoseEndWithoutTheTable) {
  Match m(AtLevel(6));
  m.data->continuedLoseCount = 2;
  const int gold = m.data->gold();
  m.game->TestWin();
  EXPECT_EQ(m.menu->PlaceText->text(), "1/5");
  EXPECT_EQ(m.menu->RewardText->text(), "150");
  EXPECT_EQ(m.data->gold() - gold, 150);
  EXPECT_EQ(m.data->continuedLoseCount, 2);
  EXPECT_FALSE(m.poppup->isShown());

  m.game->TestLose();
  EXPECT_EQ(m.menu->PlaceText->text(), "5/5");
  EXPECT_EQ(m.menu->RewardText->text(), "0");
  EXPECT_EQ(m.data->continuedLoseCount, 3);
  EXPECT_FALSE(m.menu->NextLevelButtonGO->activeSelf());
}

TEST(GameController, WinRewardIsTheStepOfTheLevelPlusItsBonus) {
  const struct {
    int level;
    std::vector<LocationReward> steps;
    int reward;
  } cases[] = {
      {5, {{20, 100}}, 100},          {6, {{20, 100}}, 150}, {11, {{20, 100}}, 170},
      {3, {{4, 40}, {20, 100}}, 40},  // the first step that ends above the level
      {4, {{4, 40}, {20, 100}}, 100}, {6, {{5, 100}}, 50},  // every step ends at or below: the
                                                            // bonus only
  };
  for (const auto& c : cases) {
    Match m(AtLevel(c.level, c.steps));
    EXPECT_EQ(m.game->GetCurrentReward(1), c.reward) << "level " << c.level;
    EXPECT_EQ(m.game->GetCurrentReward(2), 0);
  }
}

TEST(GameController, LevelBonusTable) {
  const struct {
    int level, bonus;
  } cases[] = {{-1, 0},  {0, 0},   {5, 0},    {6, 50},   {10, 50},  {11, 70},  {15, 70},
               {16, 90}, {20, 90}, {21, 120}, {25, 120}, {26, 150}, {30, 150}, {31, 0}};
  for (const auto& c : cases) EXPECT_EQ(GameController::LevelBonus(c.level), c.bonus) << c.level;
}

TEST(GameController, WinningTheHighestOpenLevelOpensTheNextUpToTheLast) {
  const struct {
    int maxLevel, level;
    int newMaxLevel;
    bool nextButton;
  } cases[] = {
      {3, 3, 4, true},
      {3, 2, 3, true},  // an older level opens nothing
      {18, 18, 19, true},
      {19, 19, 20, false},  // the last level: the location is finished, no next-level button
      {20, 19, 20, false},  // replaying it after that changes nothing
  };
  for (const auto& c : cases) {
    Match m(AtLevel(c.level, {{20, 100}}, c.maxLevel));
    m.game->GetCurrentReward(1);
    EXPECT_EQ(m.data->locationInfos[0].maxLevel, c.newMaxLevel) << c.maxLevel << "/" << c.level;
    EXPECT_EQ(m.menu->NextLevelButtonGO->activeSelf(), c.nextButton)
        << c.maxLevel << "/" << c.level;
  }

  // A loss opens nothing and hides the button.
  Match m(AtLevel(3, {{20, 100}}, 3));
  m.menu->NextLevelButtonGO->SetActive(true);
  m.game->GetCurrentReward(4);
  EXPECT_EQ(m.data->locationInfos[0].maxLevel, 3);
  EXPECT_FALSE(m.menu->NextLevelButtonGO->activeSelf());
}

TEST(GameController, EarlyWinsAskForARating) {
  for (int level = 0; level <= 5; ++level) {
    Match m(AtLevel(level));
    auto prompt = std::make_shared<engine::DesktopRatePrompt>(m.e);
    m.e.SetService<engine::RatePrompt>(prompt);
    m.game->GetCurrentReward(1);
    m.game->GetCurrentReward(3);
    EXPECT_EQ(prompt->requests(), level % 2 == 0 && level <= 4 ? 1 : 0) << level;
  }
}

// ---------------------------------------------------------------------------------------------
// The driver's view.

TEST(GameController, DescribesTheCast) {
  Match m;
  auto state = [&] { return m.game->DescribeState()->at("cast").get<std::string>(); };
  EXPECT_EQ(m.game->DescribeState()->at("mode"), "tournament");
  EXPECT_EQ(state(), "Ready");
  m.game->startFishingSlider = nullptr;  // the slider's own show-then-throw is not ours to test
  m.game->OnFishingButtonClick();
  EXPECT_EQ(state(), "Aiming");
  EXPECT_EQ(m.menu->fishingButtonText->text(), Localized("throwFishingButton"));
  m.game->EndCasting(true);
  EXPECT_EQ(state(), "Cast");
  EXPECT_TRUE(m.game->isCast);
  EXPECT_EQ(m.menu->fishingButtonText->text(), "");

  // The bite comes 3 to 5 s after the throw.
  m.player->AddPosibleFish(1);
  const int frames = m.StepUntil([&] { return m.game->isFishPeck; }, 6);
  EXPECT_GE(frames * Match::kFrame, 3.0 - Match::kFrame);
  EXPECT_LE(frames * Match::kFrame, 5.0 + Match::kFrame);
  EXPECT_EQ(state(), "Fight");

  const nlohmann::json s = *m.game->DescribeState();
  EXPECT_FLOAT_EQ(s.at("tension").get<float>(), m.game->tension());
  EXPECT_FLOAT_EQ(s.at("curDistanceToFish").get<float>(), m.game->curDistanceToFish);
  EXPECT_EQ(s.at("swipeShowNow"), false);
  EXPECT_TRUE(s.at("swipeAwaited").is_null());

  m.game->endSwipe = true;
  m.game->swipeShowNow = true;
  EXPECT_EQ(m.game->DescribeState()->at("swipeAwaited"), "up");
}

// ---------------------------------------------------------------------------------------------
// The fight's tension timeline.

TEST(GameController, AFightsTensionIsRecordedWithTheBandAndTheLossMarked) {
  const struct {
    bool held;
    TensionTimeline::Outcome outcome;
    float limit;
  } cases[] = {{true, TensionTimeline::Outcome::Snapped, 1.f},
               {false, TensionTimeline::Outcome::Slack, 0.f}};
  for (const auto& c : cases) {
    Match m;
    m.game->minGoodTendion = 0.4f;
    m.game->maxGoodTension = 0.6f;
    std::vector<TensionTimeline> recorded;
    m.game->OnFightRecorded.Connect([&](const TensionTimeline& t) { recorded.push_back(t); });
    m.BobberInTheWater();
    m.Hooked();
    m.game->isFishingButtonDown = c.held;
    const int frames = m.StepUntil([&] { return !m.game->isFishPeck; }, 3);
    // The loss message stops the clock: nothing more is recorded behind it.
    m.StepUntil([] { return false; }, 1);

    ASSERT_EQ(recorded.size(), 1u) << c.limit;
    const TensionTimeline& t = recorded[0];
    EXPECT_EQ(t.outcome(), c.outcome);
    EXPECT_FLOAT_EQ(t.bandLow(), 0.4f);
    EXPECT_FLOAT_EQ(t.bandHigh(), 0.6f);
    EXPECT_NEAR(t.duration(), frames * Match::kFrame, 1.5 * Match::kFrame);
    const auto& s = t.samples();
    ASSERT_GE(s.size(), 30u);
    EXPECT_NEAR(s.front().tension, 0.5f, 0.01f);
    // The mark: the line limit at the very end of the fight.
    EXPECT_FLOAT_EQ(s.back().tension, c.limit);
    EXPECT_FLOAT_EQ(s.back().time, t.duration());
    // It left the band on the way, a second before the end at 0.4 a second.
    const auto out = std::find_if(
        s.begin(), s.end(), [](const auto& x) { return x.tension <= 0.4f || x.tension >= 0.6f; });
    ASSERT_NE(out, s.end());
    EXPECT_NEAR(t.duration() - out->time, 1.f, 0.1f);
    EXPECT_EQ(m.game->tensionTimeline.outcome(), c.outcome) << "kept on the match too";
  }
}

TEST(GameController, ALandedFightIsRecordedAndTheNextBiteStartsANewOne) {
  Match m;
  std::vector<TensionTimeline> recorded;
  m.game->OnFightRecorded.Connect([&](const TensionTimeline& t) { recorded.push_back(t); });
  m.BobberInTheWater();
  m.player->AddPosibleFish(0);
  m.Hooked();
  m.FreezeTension();
  m.StepUntil([] { return false; }, 2);
  m.game->StopFishing(true);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].outcome(), TensionTimeline::Outcome::Landed);
  EXPECT_NEAR(recorded[0].duration(), 2.f, 0.05f);

  // A stop with no fight on records nothing more.
  m.game->StopFishing(false);
  EXPECT_EQ(recorded.size(), 1u);
}
