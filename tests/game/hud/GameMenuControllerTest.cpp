/*
 * Drives the in-match HUD through its public calls and checks the objects, widgets, clock and
 * profile it changes. Each test builds a HudScene, calls the menu, lets frames of game time pass
 * and reads the outcome from the scene or from DescribeState(). Swipe answers and bobber splashes
 * go out through callbacks, which are wired either to a sleeping match controller or to lambdas in
 * the last test. Timed behaviour is checked just before and just after its moment, so the frame
 * counts matter.
 */
#include "game/match/hud/GameMenuController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/controller/GameController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "tests/game/hud/HudFixture.h"

using hud_test::RunFor;
using hud_test::Shown;

namespace {

// The HUD with one object per field it shows or hides, nine pop-up texts (ids 0..8), the
// time-scale controller and a profile with two locations. "loading" is registered so that
// leaving the scene can be seen.
struct HudScene {
  HudScene() {
    e.log().AddSink(log);
    // Counts how often the scene is built, which shows both that the menu left and that it did so
    // once.
    e.scenes().Register("loading", 2, [this](engine::Scene&) { ++loadingBuilt; });

    profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    profile->locationInfos.assign(2, Location{});
    time = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();

    menu = hud_test::Dormant<GameMenuController>(e, "HUD");
    // Children of the menu: those made by this helper come into view when the menu wakes, while
    // those made by the next one have their own flag off and wait until something turns them on.
    auto shown = [this](const char* name) { return e.CreateGameObject(name, menu->gameObject()); };
    auto hidden = [&](const char* name) {
      engine::GameObject* o = shown(name);
      o->SetActive(false);
      return o;
    };
    menu->PauseUI = pause = hidden("Pause");
    menu->EndGameUI = end = hidden("End");
    menu->NextLevelButtonGO = next = hidden("NextLevel");
    menu->LoseContinueMenuGO = loseContinue = hidden("LoseContinue");
    menu->warningLowTension = low = hidden("Low");
    menu->warningHighTension = high = hidden("High");
    menu->PlayerTableForCompetition = competition = shown("Competition");
    menu->PlayerTableForFreeFishing = freeTable = shown("Free");
    menu->tournamentTimer = timer = shown("Timer");
    menu->tounamentContenders = contenders = shown("Contenders");
    menu->DeactiveOnEndObjects = {shown("FishingButton"), shown("Joystick")};
    // The position in the list is the pop-up id. The test keeps its own copy of the list, so it
    // can still look at all nine when a test shortens the menu's.
    for (int i = 0; i < 9; ++i) texts.push_back(hidden(("Poppup" + std::to_string(i)).c_str()));
    menu->poppupTextGOs.assign(texts.begin(), texts.end());
    menu->PlaceText = place = shown("Place")->AddComponent<engine::ui::Text>();
    menu->RewardText = reward = shown("Reward")->AddComponent<engine::ui::Text>();
    menu->tensionSlider = slider = shown("Tension")->AddComponent<engine::ui::Slider>();
    menu->tensionFillZoneImage = fill = shown("Fill")->AddComponent<engine::ui::Image>();
    menu->fishingButtonText = buttonLabel = shown("FishingLabel")->AddComponent<engine::ui::Text>();
    menu->rotator = reel = shown("Reel");
    // The fields above have to be filled by now. The step then gives the menu a frame to start in
    // before a test looks at it.
    hud_test::Wake(menu);
    e.Step(hud_test::kFrame);
  }

  // Ids come out in ascending order, whatever order the texts were shown in, so tests can compare
  // with a plain list.
  std::vector<int> ShownTexts() const {
    std::vector<int> ids;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i)
      if (Shown(texts[static_cast<std::size_t>(i)])) ids.push_back(i);
    return ids;
  }

  // The sink is shared with the engine, and being declared first it also outlives it. The raw
  // pointers below refer to objects made through the engine.
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::Engine e{hud_test::Options()};
  int loadingBuilt = 0;
  PlayerData* profile;
  TimeScaleController* time;
  GameMenuController* menu;
  engine::GameObject *pause, *end, *next, *loseContinue, *low, *high;
  engine::GameObject *competition, *freeTable, *timer, *contenders, *reel;
  std::vector<engine::GameObject*> texts;
  engine::ui::Text *place, *reward, *buttonLabel;
  engine::ui::Slider* slider;
  engine::ui::Image* fill;
};

}  // namespace

TEST(GameMenuController, PoppupTextsShowForTheirTimeThenHide) {
  struct Case {
    const char* call;
    std::function<void(GameMenuController&)> show;
    int id;
    float seconds;
  };
  // Leaving out the time means half a second, and the named calls each stand for a fixed id from 5
  // to 8.
  const std::vector<Case> cases{
      {"ShowPoppupInfo(0)", [](GameMenuController& m) { m.ShowPoppupInfo(0); }, 0, 0.5f},
      {"ShowPoppupInfo(1, 2)", [](GameMenuController& m) { m.ShowPoppupInfo(1, 2.f); }, 1, 2.f},
      {"ShowStrikeText", [](GameMenuController& m) { m.ShowStrikeText(); }, 5, 0.5f},
      {"ShowPerfectThrowText", [](GameMenuController& m) { m.ShowPerfectThrowText(); }, 6, 0.5f},
      {"ShowExcellentSwipeText", [](GameMenuController& m) { m.ShowExcellentSwipeText(); }, 7,
       0.5f},
      {"ShowWrongSwipeText", [](GameMenuController& m) { m.ShowWrongSwipeText(); }, 8, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    HudScene s;
    c.show(*s.menu);
    EXPECT_EQ(s.ShownTexts(), std::vector<int>{c.id});
    // For half a second this runs 0.5 - 2/64 = 0.46875 s, or 30 frames, and the text must still be
    // up. The two frames after the check complete 32 frames, exactly 0.5 s, and it must be gone.
    RunFor(s.e, c.seconds - 2 * hud_test::kFrame);
    EXPECT_EQ(s.ShownTexts(), std::vector<int>{c.id});
    RunFor(s.e, 2 * hud_test::kFrame);
    EXPECT_TRUE(s.ShownTexts().empty());
  }
}

TEST(GameMenuController, ARepeatedPoppupTextHidesAtTheFirstShowingsTime) {
  HudScene s;
  s.menu->ShowPoppupInfo(1);
  RunFor(s.e, 0.25);
  // Showing text 1 again at 0.25 s does not extend it: it still goes at 0.5 s. Text 0 starts here
  // and lasts until 0.75 s. The checks fall at 33 frames (about 0.52 s), when only text 0 is left,
  // and at 49 frames (about 0.77 s), when both are gone.
  s.menu->ShowPoppupInfo(1);
  s.menu->ShowPoppupInfo(0);  // several texts at once
  EXPECT_EQ(s.ShownTexts(), (std::vector<int>{0, 1}));
  RunFor(s.e, 0.25 + hud_test::kFrame);
  EXPECT_EQ(s.ShownTexts(), std::vector<int>{0});
  RunFor(s.e, 0.25);
  EXPECT_TRUE(s.ShownTexts().empty());
}

TEST(GameMenuController, PoppupTextsWaitOnGameTime) {
  HudScene s;
  s.menu->ShowStrikeText();
  // With the clock stopped, five seconds of frames use up none of the text's half second, so the
  // whole of it is still to run afterwards.
  s.e.clock().SetTimeScale(0.f);
  RunFor(s.e, 5);
  EXPECT_EQ(s.ShownTexts(), std::vector<int>{5});
  s.e.clock().SetTimeScale(1.f);
  RunFor(s.e, 0.5 + hud_test::kFrame);
  EXPECT_TRUE(s.ShownTexts().empty());
}

TEST(GameMenuController, APoppupIdOutsideTheScenesTextsOnlyWarns) {
  HudScene s;
  // Ids 0 to 6 remain, which makes 7 the first one past the end and -1 the first one before the
  // start.
  s.menu->poppupTextGOs.resize(7);  // a scene without texts 7 and 8
  for (int id : {-1, 7, 8, 40}) {
    SCOPED_TRACE(id);
    // Cleared for each id, so that every bad call must account for exactly one warning.
    s.log->Clear();
    s.menu->ShowPoppupInfo(id, 0.5f);
    EXPECT_EQ(hud_test::Warnings(*s.log), 1);
  }
  // The named call uses id 8, which this scene lacks, so it has to take the same harmless way out.
  s.menu->ShowWrongSwipeText();
  RunFor(s.e, 1);
  EXPECT_TRUE(s.ShownTexts().empty());
}

TEST(GameMenuController, TensionBarWarningsAndLabels) {
  HudScene s;
  // The bar's own object is taken from the slider and hidden until a fight.
  EXPECT_EQ(s.menu->tensionSliderGO.get(), s.slider->gameObject());
  EXPECT_FALSE(Shown(s.slider->gameObject()));

  s.menu->SetTension(0.7f);
  EXPECT_FLOAT_EQ(s.slider->value(), 0.7f);
  s.menu->SetTensionFillZoneColor(engine::colors::green);
  EXPECT_EQ(s.fill->color(), engine::colors::green);
  s.menu->SetFishingButtonText("Reel");
  EXPECT_EQ(s.buttonLabel->text(), "Reel");

  // The match controller switches the warnings on the HUD's objects; the state shows them.
  s.low->SetActive(true);
  nlohmann::json state = *s.menu->DescribeState();
  EXPECT_TRUE(state["warningLowTension"].get<bool>());
  EXPECT_FALSE(state["warningHighTension"].get<bool>());
  s.low->SetActive(false);
  s.high->SetActive(true);
  // The description is a snapshot, so it has to be taken again after the objects change.
  state = *s.menu->DescribeState();
  EXPECT_FALSE(state["warningLowTension"].get<bool>());
  EXPECT_TRUE(state["warningHighTension"].get<bool>());
}

TEST(GameMenuController, ReelAngleWrapsOnlyPast360) {
  struct Case {
    float in, out;
  };
  // The limit itself is not wrapped, so 360 stays 360. Only one turn is taken off: 370 gives 10,
  // but 721 gives 361. Negative angles mirror this, with -370 giving -10.
  for (Case c : {Case{370.f, 10.f}, Case{360.f, 360.f}, Case{-370.f, -10.f}, Case{-360.f, -360.f},
                 Case{350.f, 350.f}, Case{721.f, 361.f}}) {
    EXPECT_FLOAT_EQ(GameMenuController::ClampAngle(c.in), c.out) << c.in;
  }

  HudScene s;
  s.reel->transform().SetLocalEulerAngles({0.f, 0.f, 350.f});
  // Settles the frame time at 1/64 s, which the rotation speed is multiplied by.
  s.e.Step(hud_test::kFrame);
  // 350 + 20 = 370 passes the limit and wraps to 10.
  s.menu->RotateRotator(20.f * 64);  // +20 degrees in this frame
  EXPECT_NEAR(s.reel->transform().localEulerAngles().z, 10.f, 1e-3f);
  // -800 / 64 is -12.5 degrees, so the reel goes from 10 to -2.5, which the transform reads back
  // as 357.5.
  s.menu->RotateRotator(-800.f);
  EXPECT_NEAR(s.reel->transform().localEulerAngles().z, 10.f - 12.5f + 360.f, 1e-3f);
}

TEST(GameMenuController, FreeFishingAndTournamentHuds) {
  for (bool isFree : {true, false}) {
    SCOPED_TRACE(isFree);
    // A new scene for each mode, so that the second cannot pass on what the first one left
    // switched.
    HudScene s;
    s.menu->SetActiveFreeInterface(isFree);
    EXPECT_EQ(Shown(s.freeTable), isFree);
    EXPECT_EQ(Shown(s.competition), !isFree);
    EXPECT_EQ(Shown(s.timer), !isFree);
    EXPECT_EQ(Shown(s.contenders), !isFree);
  }
}

TEST(GameMenuController, EndPanelStopsTheGameAndItsSounds) {
  HudScene s;
  auto* audio = hud_test::Dormant<AudioController>(s.e, "Audio");
  auto* joy = s.e.CreateGameObject("Joy")->AddComponent<engine::AudioSource>();
  // Has to be set before the audio controller wakes.
  audio->JoyAudio = joy;
  hud_test::Wake(audio);

  s.place->SetText("2/5");
  s.reward->SetText("150");
  s.menu->SetActiveNextLevelButton(true);
  s.menu->ShowEndGameMenu();

  EXPECT_TRUE(s.menu->isPause);
  EXPECT_TRUE(Shown(s.end));
  for (const auto& o : s.menu->DeactiveOnEndObjects) EXPECT_FALSE(Shown(o.get())) << o->name();
  // The engine's clock and the time-scale controller each hold a scale, and both have to be at
  // zero.
  EXPECT_EQ(s.e.clock().timeScale(), 0.f);
  EXPECT_EQ(s.time->curtentTimeScale, 0.f);
  EXPECT_FALSE(joy->enabled());

  const nlohmann::json state = *s.menu->DescribeState();
  EXPECT_EQ(state["placeText"], "2/5");
  EXPECT_EQ(state["rewardText"], "150");
  EXPECT_TRUE(state["endGameShown"].get<bool>());
  EXPECT_TRUE(state["nextLevelShown"].get<bool>());
  EXPECT_FALSE(state["pauseShown"].get<bool>());
  EXPECT_FALSE(state["loseContinueShown"].get<bool>());

  // The button and the continue menu are still switched while the end panel is open.
  s.menu->SetActiveNextLevelButton(false);
  s.menu->LoseContinueMenuShow();
  EXPECT_FALSE(Shown(s.next));
  EXPECT_TRUE(Shown(s.loseContinue));
  EXPECT_TRUE((*s.menu->DescribeState())["loseContinueShown"].get<bool>());
}

TEST(GameMenuController, PauseTwiceReturnsToTheTemporaryTimeScale) {
  HudScene s;
  // A scale other than 1 tells a return to the temporary speed apart from a plain reset to normal.
  s.time->tempTimeScale = 0.5f;
  s.time->ApplyTempTimeScale();

  s.menu->OnPauseButtonClick();
  EXPECT_TRUE(s.menu->isPause);
  EXPECT_TRUE(Shown(s.pause));
  EXPECT_EQ(s.e.clock().timeScale(), 0.f);

  s.menu->OnPauseButtonClick();
  EXPECT_FALSE(s.menu->isPause);
  EXPECT_FALSE(Shown(s.pause));
  EXPECT_EQ(s.e.clock().timeScale(), 0.5f);
}

TEST(GameMenuController, NextLevelSavesAndLeavesThroughLoadingAtNormalSpeed) {
  HudScene s;
  s.profile->selectedLevelId = 4;
  // Half speed is left pending and the end menu stops the clock, so the 1 expected below can come
  // only from the button resetting both scales.
  s.time->tempTimeScale = 0.5f;
  s.menu->ShowEndGameMenu();

  s.menu->OnNextLevelButtonClick();
  EXPECT_EQ(s.profile->selectedLevelId, 5);
  // The default of -1 would show up if the level had changed in memory without being saved.
  EXPECT_EQ(s.e.prefs().GetInt("selectedLevelId", -1), 5);
  EXPECT_EQ(s.profile->loadSceneName, "game");
  EXPECT_EQ(s.e.clock().timeScale(), 1.f);
  EXPECT_EQ(s.time->tempTimeScale, 1.f);
  EXPECT_EQ(s.time->curtentTimeScale, 1.f);
  s.e.Step(hud_test::kFrame);
  EXPECT_EQ(s.loadingBuilt, 1);
}

TEST(GameMenuController, AutoCompleteOpensTheNextLevelOnlyFromTheHighestOpenedOne) {
  struct Case {
    const char* what;
    int maxLevel, level;
    const char* scene;
    int maxLevelAfter, levelAfter;
  };
  // At 6 of 6 the next level opens and is selected, so both become 7 and the game scene follows.
  // At 3 of 6 nothing is opened and the player goes to the menu. Level 19 has no next one, so 19
  // of 19 stays as it is.
  const std::vector<Case> cases{
      {"on the highest opened level", 6, 6, "game", 7, 7},
      {"below the highest opened level", 6, 3, "Menu", 6, 3},
      {"on the last level", 19, 19, "Menu", 19, 19},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HudScene s;
    // Location 1 rather than 0, so that opening a level in the wrong location would be noticed:
    // location 0 must keep its maxLevel of 0.
    s.profile->selectLocationId = 1;
    s.profile->locationInfos[1].maxLevel = c.maxLevel;
    s.profile->selectedLevelId = c.level;
    // Starts above zero so that the reset is visible in each of the three outcomes.
    s.profile->continuedLoseCount = 3;

    s.menu->OnAutoCompleteButtonClick();
    EXPECT_EQ(s.profile->continuedLoseCount, 0);
    EXPECT_EQ(s.profile->loadSceneName, c.scene);
    EXPECT_EQ(s.profile->locationInfos[1].maxLevel, c.maxLevelAfter);
    EXPECT_EQ(s.profile->locationInfos[0].maxLevel, 0);
    EXPECT_EQ(s.profile->selectedLevelId, c.levelAfter);
    s.e.Step(hud_test::kFrame);
    EXPECT_EQ(s.loadingBuilt, 1);
  }
}

TEST(GameMenuController, AutoCompleteOnALocationTheProfileLacksGoesToTheMenu) {
  HudScene s;
  // The profile in this scene has locations 0 and 1 only, so the lookup must be refused with a
  // warning instead of reading past the end.
  s.profile->selectLocationId = 5;
  s.profile->selectedLevelId = 0;
  s.menu->OnAutoCompleteButtonClick();
  EXPECT_EQ(s.profile->loadSceneName, "Menu");
  EXPECT_EQ(hud_test::Warnings(*s.log), 1);
}

TEST(GameMenuController, SwipeAnswersShowTheirTextAndResetTheBobberOnce) {
  struct Case {
    const char* what;
    bool showing, endSwipe, right;
    std::vector<int> texts;
    bool reset;
  };
  // A right answer shows text 7 only when it is not the final one. A wrong answer shows text 8 and
  // resets the bobber in both stages. Once the hint has been judged, an answer does nothing.
  const std::vector<Case> cases{
      {"right side answer", true, false, true, {7}, false},
      {"wrong side answer", true, false, false, {8}, true},
      {"right final answer", true, true, true, {}, false},
      {"wrong final answer", true, true, false, {8}, true},
      {"answer already judged", false, false, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HudScene s;
    GameController* match = hud_test::IdleMatch(s.e);
    match->gameMenu = s.menu;
    // The answer goes from the menu to the match, which judges it and calls back through gameMenu
    // to show the text. Both directions have to be connected.
    scenes::MatchWiring::Wire(*s.menu, *match);
    match->swipeShowNow = c.showing;
    match->endSwipe = c.endSwipe;
    // The two distances differ so that a reset can be seen: the current one jumps from 1 to 10.
    match->distanceToFish = 10.f;
    match->curDistanceToFish = 1.f;

    s.menu->StopShowSwipe(c.right);
    EXPECT_FALSE(match->swipeShowNow);
    EXPECT_EQ(s.ShownTexts(), c.texts);
    // The bobber goes back to where the fish bit: the full distance and a new final hint.
    EXPECT_EQ(match->curDistanceToFish, c.reset ? 10.f : 1.f);

    // A second answer to the same hint changes nothing.
    RunFor(s.e, 0.5 + hud_test::kFrame);
    // A wrong first answer has moved this to 10, so it is put back. The first text has had time to
    // hide by now, which means a text or a distance of 10 seen below could come only from the
    // second answer.
    match->curDistanceToFish = 1.f;
    s.menu->StopShowSwipe(false);
    EXPECT_TRUE(s.ShownTexts().empty());
    EXPECT_EQ(match->curDistanceToFish, 1.f);
  }
}

TEST(GameMenuController, SideHintsPickASideUpHintsKeepIt) {
  HudScene s;
  hud_test::IdleMatch(s.e);  // swipeShowNow false: the splash routine ends at once
  int left = 0, right = 0;
  // If both sides are equally likely, forty tries all landing on one side have a chance of 2 in
  // 2^40, so the two checks below do not fail by bad luck.
  for (int i = 0; i < 40; ++i) {
    s.menu->ShowSwipe(false);
    // Stops at once on any other value, since the count below would take a 0 for a right turn.
    ASSERT_TRUE(s.menu->swipeTurn == -1 || s.menu->swipeTurn == 1);
    (s.menu->swipeTurn < 0 ? left : right) += 1;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, 0);
  const int before = s.menu->swipeTurn;
  s.menu->ShowSwipe(true);
  EXPECT_EQ(s.menu->swipeTurn, before);
}

TEST(GameMenuController, TheBobberSplashesWhereItIsEvery0_4sWhileTheHintAwaits) {
  HudScene s;
  GameController* match = hud_test::IdleMatch(s.e);
  scenes::MatchWiring::Wire(*s.menu, *match);
  auto* rig = hud_test::Dormant<PlayerController>(s.e, "Player");
  engine::GameObject* bobber = s.e.CreateGameObject("Bobber");
  auto* effects = bobber->AddComponent<BobbersController>();
  engine::GameObject* splash = s.e.CreateGameObject("Splash");
  effects->particleTransform = splash;
  rig->bobberController = effects;
  rig->bobberTransform = bobber;
  match->player = rig;
  // Set before the hint is shown, because the splash routine ends at once when no answer is
  // awaited.
  match->swipeShowNow = true;

  bobber->transform().SetPosition({1.f, 0.f, 2.f});
  s.menu->ShowSwipe(false);
  EXPECT_EQ(splash->transform().position(), glm::vec3(1.f, 0.f, 2.f));  // the first at once

  bobber->transform().SetPosition({3.f, 0.f, 2.f});
  // 0.4 s less one frame rounds to 25 frames, about 0.39 s, so the splash must not have moved yet.
  // Two more make 27 frames, about 0.42 s, just past the interval, and it has to appear at the
  // bobber's new place.
  RunFor(s.e, 0.4 - hud_test::kFrame);
  EXPECT_EQ(splash->transform().position(), glm::vec3(1.f, 0.f, 2.f));
  RunFor(s.e, 2 * hud_test::kFrame);
  EXPECT_EQ(splash->transform().position(), glm::vec3(3.f, 0.f, 2.f));

  match->swipeShowNow = false;  // answered
  bobber->transform().SetPosition({5.f, 0.f, 2.f});
  // Long enough for two more splashes, so one that ignored the answer would have moved to 5.
  RunFor(s.e, 1);
  EXPECT_EQ(splash->transform().position(), glm::vec3(3.f, 0.f, 2.f));
}

TEST(GameMenuController, StateListsThePoppupTextsOnScreen) {
  HudScene s;
  // Shown in the order 6, 1 on purpose: the state has to list them by id.
  s.menu->ShowPoppupInfo(6);
  s.menu->ShowPoppupInfo(1);
  EXPECT_EQ((*s.menu->DescribeState())["poppupTexts"], nlohmann::json::array({1, 6}));
}

// The HUD against a fake match: it hands every answer on and shows nothing of its own accord,
// and splashes the bobber for as long as the fake says the hint awaits.
TEST(GameMenuController, HandsAnswersToItsJudgeAndSplashesWhileItsFakeMatchWaits) {
  HudScene s;
  std::vector<bool> judged;
  // This judge only records, so the wrong answer brings up no text: showing one is left to whoever
  // judges.
  s.menu->judgeSwipe = [&](bool isRight) { judged.push_back(isRight); };
  s.menu->StopShowSwipe(true);
  s.menu->StopShowSwipe(false);
  EXPECT_EQ(judged, (std::vector<bool>{true, false}));
  EXPECT_TRUE(s.ShownTexts().empty());

  bool awaited = true;
  int splashes = 0;
  s.menu->isSwipeAwaited = [&] { return awaited; };
  s.menu->splashBobber = [&] { ++splashes; };
  s.menu->ShowSwipe(true);
  // 27 frames, about 0.42 s: one splash at once and one after 0.4 s. A third would be due only at
  // 0.8 s.
  RunFor(s.e, 0.4 + hud_test::kFrame);
  EXPECT_EQ(splashes, 2);
  awaited = false;
  RunFor(s.e, 1);
  EXPECT_EQ(splashes, 2);
}
