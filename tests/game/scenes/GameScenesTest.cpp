/*
 * Plays the menu, loading and match scenes through SceneRun, pressing interface objects by their
 * hierarchy path and stepping frames, then examines the live objects. Match tests mostly go
 * through StartMatch, which writes the choices into PlayerData and then loads the game scene, so
 * that the scene is built from them. GameController::insctance and PlayerData::instance are the
 * shared way in to that state, and tests take the controller only after the game scene has loaded.
 * A tournament stands at time scale 0 behind its welcome box, so a test closes the box before it
 * expects the clock, the lesson or a cast to move.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/render/PrecipitationEffect.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/tournament/BotController.h"
#include "game/match/rig/CameraShake.h"
#include "game/match/rig/FPSController.h"
#include "game/match/fight/FishController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/catalog/FishZone.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/match/tournament/Timer.h"
#include "game/match/weather/WeatherController.h"
#include "game/menu/Tutorial.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "scenes/GameScene.h"
#include "tests/game/scenes/SceneFixture.h"
#include "tests/support/TempDir.h"

namespace {

using scenes_test::SceneRun;

// Expected texts are looked up by key rather than spelled out, so rewording a text does not break
// the comparisons.
std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// Goes by activeInHierarchy, so an object that is active itself but sits under an inactive parent
// counts as hidden. An unset reference counts as hidden too: EXPECT_FALSE(Shown(x)) alone does not
// prove that x exists.
bool Shown(const engine::Ref<engine::GameObject>& o) { return o && o->activeInHierarchy(); }

// A game scene reached the way a player reaches it: profile choices, then the scene. Past the
// first match's lesson unless the test is about it.
void StartMatch(SceneRun& run, int location, int level, bool lessonRead = true) {
  // The menu has to run a frame first, because the choices below are written into
  // PlayerData::instance.
  run.Load("Menu");
  run.Frames(1);
  PlayerData* profile = PlayerData::instance.get();
  // A fatal assertion in a helper leaves only the helper, not the test that called it; the failure
  // is still recorded.
  ASSERT_NE(profile, nullptr);
  if (lessonRead) run.LessonRead();
  // Written between the two loads so that the game scene finds the choices when it starts. Both
  // ids count from 0, and level -1 stands for free fishing.
  profile->selectLocationId = location;
  profile->selectedLevelId = level;
  run.Load("game");
  run.Frames(2);
  ASSERT_NE(GameController::insctance.get(), nullptr);
}

TEST(Scenes, EachBuildsAndRunsWithoutAnError) {
  for (const char* name : {"Menu", "loading", "game"}) {
    SceneRun run;
    run.Load(name);
    // GoogleTest builds the text after << only when the expectation fails, so front() in the
    // message is not reached while the error list is empty. The other checks of run.Errors() rely
    // on the same thing.
    run.Seconds(1);
    EXPECT_TRUE(run.Errors().empty()) << name << ": " << run.Errors().front();
  }
}

TEST(GameScene, EveryReferenceTheMatchReliesOnIsSet) {
  SceneRun run;
  // Goes straight to the match without the menu, so the profile has to exist here without the menu
  // scene having run.
  run.Load("game");
  run.Frames(1);
  GameController* match = GameController::insctance.get();
  ASSERT_NE(match, nullptr);
  PlayerData* profile = PlayerData::instance.get();
  ASSERT_NE(profile, nullptr);

  GameMenuController* menu = match->gameMenu.get();
  PlayerController* rig = match->player.get();
  FishController* fish = match->fishController.get();
  // Fatal, because the lookups that follow go through these three pointers.
  ASSERT_TRUE(menu && rig && fish);
  Poppup* box = match->poppupController ? match->poppupController->poppup.get() : nullptr;
  SellFishPoppup* offer = match->sellFishPoppup.get();
  StartFishingSliderController* casting = match->startFishingSlider.get();
  Timer* clock = match->timer.get();
  auto* audio = run.e.FindObjectOfType<AudioController>();
  auto* weather = run.e.FindObjectOfType<WeatherController>();
  auto* timeScale = run.e.FindObjectOfType<TimeScaleController>();
  auto* look = rig->GetComponent<FPSController>();
  // The table below dereferences these pointers while it is being built, so a null must end the
  // test here; it could not be reported as a failed row.
  ASSERT_TRUE(box && offer && casting && clock && audio && weather && timeScale && look);

  // Every condition is worked out while the vector is filled, before the first one is checked. A
  // row that looks inside an optional object therefore tests the pointer first and relies on && to
  // stop there, as the row for the three swipes does. Keep that order when adding rows.
  const std::vector<std::pair<const char*, bool>> checks{
      {"GameController.rods: one per rod", match->rods.size() == profile->rods.size()},
      {"GameController.bobbers: one per bobber", match->bobbers.size() == profile->bobbers.size()},
      {"GameController.rodPlace", bool(match->rodPlace)},
      {"GameController.arrows", bool(match->arrows)},
      {"GameController.slides", bool(match->slides)},
      {"GameController.touchs", bool(match->touchs)},
      {"GameController.playerTableCompetition", bool(match->playerTableCompetition)},
      {"GameController.playerTableFree", bool(match->playerTableFree)},
      {"GameController.fishInfo", bool(match->fishInfo)},
      {"GameController.bots", bool(match->bots)},
      {"GameController.playerNames: the player and four rivals", match->playerNames.size() == 5},
      {"PlayerController.anim", bool(rig->anim)},
      {"PlayerController.FishingLine", bool(rig->FishingLine)},
      {"PlayerController.bobberController", bool(rig->bobberController)},
      {"PlayerController.flowDirectionTransform", bool(rig->flowDirectionTransform)},
      {"PlayerController.MarkerTransform", bool(rig->MarkerTransform)},
      {"PlayerController.RodPlaceGO", bool(rig->RodPlaceGO)},
      {"PlayerController.cameraMain", bool(rig->cameraMain)},
      {"PlayerController.cameraParent", bool(rig->cameraParent)},
      {"PlayerController.rod (mounted)", bool(rig->rod) && bool(rig->AnchorOnRod)},
      {"PlayerController.bobber (mounted)", bool(rig->bobber) && bool(rig->AnchorOnBobber)},
      {"rod tip has a body for the reel-in spring",
       rig->AnchorOnRod && rig->AnchorOnRod->GetComponent<engine::Rigidbody>()},
      {"FPSController.m_transform", bool(look->m_transform)},
      {"FPSController.JoystickGO", bool(look->JoystickGO)},
      {"FPSController.FPSCamera", bool(look->FPSCamera)},
      {"FishController.FishSlider", bool(fish->FishSlider)},
      {"FishController.fishStateImage", bool(fish->fishStateImage)},
      {"FishController.distanceText", bool(fish->distanceText)},
      {"FishController.bobber is the mounted bobber", fish->bobber.get() == match->bobber.get()},
      {"GameMenuController.PauseUI", bool(menu->PauseUI)},
      {"GameMenuController.EndGameUI", bool(menu->EndGameUI)},
      {"GameMenuController.warnings", menu->warningLowTension && menu->warningHighTension},
      {"GameMenuController.tournamentTimer", bool(menu->tournamentTimer)},
      {"GameMenuController.tounamentContenders", bool(menu->tounamentContenders)},
      {"GameMenuController.PlaceText/RewardText", menu->PlaceText && menu->RewardText},
      {"GameMenuController.NextLevelButtonGO", bool(menu->NextLevelButtonGO)},
      {"GameMenuController.tables",
       menu->PlayerTableForCompetition && menu->PlayerTableForFreeFishing},
      {"GameMenuController.rotator", bool(menu->rotator)},
      {"GameMenuController.tensionSlider/GO", menu->tensionSlider && menu->tensionSliderGO},
      {"GameMenuController.fishingButtonText", bool(menu->fishingButtonText)},
      {"GameMenuController.swipes: left, right, up",
       menu->swipes && menu->swipes->swipes.size() == 3},
      {"GameMenuController.tensionFillZoneImage", bool(menu->tensionFillZoneImage)},
      {"GameMenuController.LoseContinueMenuGO", bool(menu->LoseContinueMenuGO)},
      {"GameMenuController.DeactiveOnEndObjects", !menu->DeactiveOnEndObjects.empty()},
      {"Poppup.poppupGO/messageText", box->poppupGO && box->messageText},
      {"SellFishPoppup: panel, text, button",
       offer->sellFishGO && offer->Text && offer->sellButton},
      {"SellFishPoppup.waitingTime comes inside a match",
       offer->waitingTime > 0.f && offer->waitingTime < 10.f},
      {"StartFishingSliderController: slider, target, clip",
       casting->slider && casting->targetImage && casting->anim &&
           casting->anim->GetState("SliderMove")},
      {"Timer.timerText", bool(clock->timerText)},
      {"WeatherController: rain and snow", weather->rain && weather->snow},
      {"TimeScaleController.slowMotionScreenEffectGO", bool(timeScale->slowMotionScreenEffectGO)},
      {"FishData: a model per species",
       FishData::instance && FishData::instance->fishModels.size() == 20},
  };
  // Not fatal, so a single run names every reference that is unset instead of only the first.
  for (const auto& [what, ok] : checks) EXPECT_TRUE(ok) << what;

  for (const auto& source :
       {audio->BobberAudio, audio->FishAudio, audio->SwipeAudio, audio->JoyAudio, audio->SadAudio,
        audio->ReelAudio, audio->CatchicngAudio, audio->SuperAudio})
    EXPECT_TRUE(source && source->clip()) << "an AudioController source without a clip";
  // Only these ids are required; a gap at 2, 3 or 4 does not fail the test. The size is compared
  // before the list is indexed, so a list that is too short gives a failure and not an access out
  // of range.
  for (int id : {0, 1, 5, 6, 7, 8})
    EXPECT_TRUE(id < static_cast<int>(menu->poppupTextGOs.size()) &&
                menu->poppupTextGOs[static_cast<std::size_t>(id)])
        << "pop-up text " << id;
  // All bobbers are checked, not just the mounted one, since the profile's selectedBobberId can
  // put any of them on the line. The tag is the one the bobbers in the fish zone trigger test
  // carry as well.
  for (const auto& bobber : match->bobbers) {
    ASSERT_TRUE(bobber);
    EXPECT_EQ(bobber->tag, "Player");
    auto* effects = bobber->GetComponent<BobbersController>();
    EXPECT_TRUE(effects && effects->particle && effects->textMesh) << bobber->name();
    EXPECT_NE(bobber->GetComponent<engine::Rigidbody>(), nullptr) << bobber->name();
  }
  for (const auto& rod : match->rods)
    EXPECT_TRUE(rod && rod->transform().Find("LineAnchor")) << "a rod without its LineAnchor";

  engine::Camera* camera = engine::Camera::main(run.e);
  ASSERT_NE(camera, nullptr);
  EXPECT_NE(camera->GetComponent<CameraShake>(), nullptr);
  // The layer is compared through its name, so the test does not depend on the number the physics
  // world gives it.
  engine::GameObject* water = run.e.Find("Water");
  ASSERT_NE(water, nullptr);
  EXPECT_EQ(water->tag, "Water");
  EXPECT_EQ(water->layer, run.e.System<engine::PhysicsWorld>().NameToLayer("Water"));
  EXPECT_FALSE(run.e.FindObjectsOfType<FishZone>().empty());
}

TEST(GameScene, OnlyTheChosenTackleIsOnShow) {
  SceneRun run;
  run.Load("Menu");
  run.Frames(1);
  // The ids are indexes into the match's rods and bobbers. They differ on purpose to the check: if
  // the two choices were swapped, rod 1 and bobber 2 would show and both loops below would fail.
  PlayerData::instance->selectedRodId = 2;
  PlayerData::instance->selectedBobberId = 1;
  run.Load("game");
  run.Frames(2);
  GameController* match = GameController::insctance.get();
  ASSERT_NE(match, nullptr);
  for (std::size_t i = 0; i < match->rods.size(); ++i)
    EXPECT_EQ(Shown(match->rods[i]), i == 2) << "rod " << i;
  for (std::size_t i = 0; i < match->bobbers.size(); ++i)
    EXPECT_EQ(Shown(match->bobbers[i]), i == 1) << "bobber " << i;
  // Showing the right bobber is not enough: the rig must also drive the controller of that same
  // bobber.
  EXPECT_EQ(match->player->bobberController.get(),
            match->bobbers[1]->GetComponent<BobbersController>());
}

TEST(GameScene, ATournamentStartsBehindTheWelcomeMessage) {
  SceneRun run;
  StartMatch(run, 0, 0);
  GameController* match = GameController::insctance.get();
  Poppup* box = match->poppupController->poppup.get();
  EXPECT_TRUE(box->isShown());
  EXPECT_EQ(box->messageText->text(), Localized("startFishingPoppup"));
  // The match is held by the time scale, so nothing that runs on game time advances until the box
  // is closed.
  EXPECT_EQ(run.e.clock().timeScale(), 0.f);

  run.Click("HUD/MessageBox/OkButton");
  EXPECT_FALSE(box->isShown());
  EXPECT_EQ(run.e.clock().timeScale(), 1.f);
  // Leaves time for the match to get going and for its clock to tick at least once. startTime goes
  // down while the timer runs, so a value under 180 shows that it has moved.
  run.Seconds(2.5);
  EXPECT_TRUE(match->timer->isRunning());
  EXPECT_LT(match->timer->startTime, 180);
  EXPECT_TRUE(Shown(match->gameMenu->PlayerTableForCompetition));
  EXPECT_FALSE(Shown(match->gameMenu->PlayerTableForFreeFishing));

  PlayerTableController* table = match->playerTableCompetition.get();
  ASSERT_EQ(table->playerNameTexts.size(), 5u);
  EXPECT_EQ(table->playerNameTexts[0]->text(), Localized("playerName"));
  // The set drops repeated names, so its size of 4 further down proves that the four rivals are
  // all called differently. Which names are drawn does not matter, only that each comes from
  // botName0 to botName9.
  std::set<std::string> rivals;
  std::set<std::string> pool;
  for (int n = 0; n < 10; ++n) pool.insert(Localized("botName" + std::to_string(n)));
  // Row 0 is the player, checked above; the rivals take rows 1 to 4.
  for (std::size_t i = 1; i < 5; ++i) {
    const std::string name = table->playerNameTexts[i]->text();
    EXPECT_TRUE(pool.count(name)) << name;
    rivals.insert(name);
  }
  EXPECT_EQ(rivals.size(), 4u);
  // Location 0 at level 0 gives the lowest case used here, difficulty 0.
  EXPECT_EQ(match->bots->difficult, 0);
  EXPECT_TRUE(run.Errors().empty());
}

TEST(GameScene, FreeFishingShowsOnlyThePlayersTableAndNoClock) {
  SceneRun run;
  // Level -1 is what makes this free fishing. The match still opens with a message box that has to
  // be closed first.
  StartMatch(run, 1, -1);
  GameController* match = GameController::insctance.get();
  run.Click("HUD/MessageBox/OkButton");
  run.Seconds(2);
  EXPECT_TRUE(match->isFreeFishing);
  EXPECT_FALSE(match->timer->isRunning());
  EXPECT_FALSE(Shown(match->gameMenu->tournamentTimer));
  EXPECT_FALSE(Shown(match->gameMenu->PlayerTableForCompetition));
  EXPECT_TRUE(Shown(match->gameMenu->PlayerTableForFreeFishing));
  EXPECT_EQ(match->playerTableFree->playerNameTexts.size(), 1u);
}

TEST(GameScene, ACastAtRestLandsOnTheWaterAmongFishAtEveryLocation) {
  for (int location = 0; location < 4; ++location) {
    SceneRun run;
    StartMatch(run, location, 0);
    GameController* match = GameController::insctance.get();
    run.Click("HUD/MessageBox/OkButton");
    run.Frames(2);
    PlayerController* rig = match->player.get();
    // aimPoint is empty when the view does not fall on the water, and then there would be nothing
    // to throw at. Fatal, so that the cast is not judged without a target.
    ASSERT_TRUE(rig->aimPoint().has_value())
        << location << ": the view at rest must fall on the water";

    // A cast takes two presses of the same button: the first brings up the slider, the second
    // throws. The 20 frames between them let the slider move, so the throw is made from wherever
    // it has got to.
    run.Click("HUD/FishingButton");  // the casting slider
    run.Frames(20);
    EXPECT_TRUE(match->startFishingSlider->isShown()) << location;
    run.Click("HUD/FishingButton");  // the throw
    // Long enough for the throw to finish its flight; the checks below are about a bobber that has
    // already landed.
    run.Seconds(2.5);
    EXPECT_TRUE(match->isCast) << location;
    EXPECT_FALSE(rig->bobberController->isCanEmit)
        << location << ": the bobber has not come down on the water";
    EXPECT_TRUE(rig->GetIsHavePosibleFish()) << location;
    // The surface lies at height 0, so a floating bobber may be at most 0.3 above or below it. The
    // distance is taken along z from the rig: with the rig at z 0.5, for example, the bobber would
    // have to be past 8.5.
    const glm::vec3 from = rig->transform().position();
    const glm::vec3 at = match->bobber->transform().position();
    EXPECT_NEAR(at.y, 0.f, 0.3f) << location;
    EXPECT_GT(at.z - from.z, 8.f) << location;
    EXPECT_TRUE(run.Errors().empty()) << location << ": " << run.Errors().front();
  }
}

TEST(Scenes, TheMenusTournamentButtonLeadsThroughLoadingToTheChosenLevel) {
  SceneRun run;
  run.Load("Menu");
  run.Frames(1);
  PlayerData* profile = PlayerData::instance.get();
  ASSERT_NE(profile, nullptr);
  // Location 1 is opened and its maxLevel raised to 3 before the walk through the menu, which
  // presses that location and its third level.
  profile->locationInfos[1].isOpened = true;
  profile->locationInfos[1].maxLevel = 3;
  run.Click("MenuCanvas/MessageBox/OkButton");  // the welcome of a new profile
  run.Click("MenuCanvas/MainScreen/TournamentButton");
  // The tournament button brings up a message of its own, so the same OK button is pressed a
  // second time before a location can be chosen.
  run.Click("MenuCanvas/MessageBox/OkButton");
  run.Frames(1);
  run.Click("MenuCanvas/LocationScreen/Location1");
  run.Frames(1);
  // Level buttons are named from 1 while level ids count from 0, so Level3 stores id 2. Location
  // buttons are named by the id itself, so Location1 stores 1.
  run.Click("MenuCanvas/LevelScreen/Levels/Level3");
  EXPECT_EQ(profile->loadSceneName, "game");
  EXPECT_EQ(profile->selectLocationId, 1);
  EXPECT_EQ(profile->selectedLevelId, 2);

  // The menu does not load the match directly: it leaves the target in loadSceneName and goes to
  // the loading scene, which moves on to that name. Both stops are waited for in turn.
  ASSERT_TRUE(run.FramesUntil("loading", 3));
  ASSERT_TRUE(run.FramesUntil("game"));
  GameController* match = GameController::insctance.get();
  ASSERT_NE(match, nullptr);
  run.Frames(1);
  // The rivals must have taken over the same choice, not just the profile.
  EXPECT_EQ(match->bots->curLevel, 2);
  EXPECT_EQ(match->bots->curLocation, 1);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

TEST(Scenes, EveryWayOutOfTheGameArrivesSomewhere) {
  struct Way {
    const char* name;
    bool win;             // end the match first, as a win
    const char* path;     // what the player presses (after pausing when not ending)
    const char* arrives;  // the scene the player ends up in
  };
  for (const Way& way :
       {Way{"next level", true, "HUD/EndPanel/Box/NextLevelButton", "game"},
        Way{"menu from the end panel", true, "HUD/EndPanel/Box/MenuButton", "Menu"},
        Way{"menu from the pause panel", false, "HUD/PausePanel/Box/MenuButton", "Menu"}}) {
    // A new run for each way out, so that no scene, profile or time scale is carried from one case
    // into the next.
    SceneRun run;
    StartMatch(run, 0, 0);
    run.Click("HUD/MessageBox/OkButton");
    run.Frames(2);
    if (way.win) {
      GameController::insctance->TestWin();
    } else {
      run.Click("HUD/PauseButton");
    }
    run.Frames(1);
    run.Click(way.path);
    ASSERT_TRUE(run.FramesUntil("loading", 3)) << way.name;
    ASSERT_TRUE(run.FramesUntil(way.arrives)) << way.name;
    run.Frames(2);
    // The engine and its clock live on through the scene change, so a time scale left behind by
    // the end or pause panel would reach the next scene. The menu must run at 1; a new match must
    // stand at 0.
    EXPECT_EQ(run.e.clock().timeScale(), std::string(way.arrives) == "game" ? 0.f : 1.f)
        << way.name << ": the next scene starts running (a new match behind its welcome message)";
    // The match began at level 0, so the next-level button must have moved the profile on to 1.
    if (std::string(way.arrives) == "game") {
      EXPECT_EQ(PlayerData::instance->selectedLevelId, 1) << way.name;
    }
    EXPECT_TRUE(run.Errors().empty()) << way.name << ": " << run.Errors().front();
  }
}

TEST(LoadingScene, ANameThatLeadsNowhereGoesToTheMenu) {
  // Among these, "loading" names the scene that is already running, which would lead back to
  // itself, and "Atlantis" names no scene.
  for (const char* name : {"", "loading", "Atlantis"}) {
    SceneRun run;
    run.Load("Menu");
    run.Frames(1);
    PlayerData::instance->loadSceneName = name;
    run.Load("loading");
    EXPECT_TRUE(run.FramesUntil("Menu", 30)) << "'" << name << "'";
  }
}

}  // namespace

namespace {

// Sends one edge of a key, press or release, and runs two frames so that the interface has handled
// it before the next edge comes. A tap is a call with true and then one with false; leaving frames
// between the two makes it a hold.
void Key(SceneRun& run, const char* key, bool down) {
  auto& input = run.e.System<engine::Input>();
  if (down) input.PushKeyDown(key);
  else input.PushKeyUp(key);
  run.Frames(2);
}

}  // namespace

// Without a mouse: Enter (or Space, a gamepad's A) closes the match's message box and turns the
// lesson's pages, Space taps the fishing button to bring up the casting bar and to throw, and
// a held Space holds it.
TEST(GameScene, TheKeyboardClosesTheBoxAndTheLessonCastsAndHoldsTheFishingButton) {
  SceneRun run;
  StartMatch(run, 0, 0, /*lessonRead=*/false);
  GameController* match = GameController::insctance.get();
  ASSERT_TRUE(match->poppupController->poppup->isShown());
  // The box and the fishing button both listen to Space, and the box lies on top. One tap must
  // close the box without also bringing up the casting slider.
  Key(run, "Space", true);
  Key(run, "Space", false);
  EXPECT_FALSE(match->poppupController->poppup->isShown()) << "the box over the button takes Space";
  EXPECT_FALSE(match->startFishingSlider->isShown()) << "and the button under it does not";

  // The lesson comes up a moment after the box has closed, not in the same frame.
  run.Seconds(0.6);
  Tutorial* lesson = run.e.FindObjectOfType<Tutorial>();
  ASSERT_TRUE(lesson && lesson->isShown());
  // Return and Space take turns: page 0 is turned with Return, page 1 with Space, and so on. With
  // an even number of pages the last is closed by Space, the very key that taps the fishing
  // button, which is what the slider check after the loop watches for.
  for (std::size_t page = 0; page < lesson->tutorials.size(); ++page) {
    Key(run, page % 2 ? "Space" : "Return", true);
    Key(run, page % 2 ? "Space" : "Return", false);
  }
  EXPECT_FALSE(lesson->isShown());
  EXPECT_FALSE(match->startFishingSlider->isShown()) << "the last page's key is not a tap";
  EXPECT_EQ(run.e.clock().timeScale(), 1.f);

  // The first tap brings up the slider; the second, 20 frames later, throws.
  Key(run, "Space", true);
  Key(run, "Space", false);
  EXPECT_TRUE(match->startFishingSlider->isShown());
  run.Frames(20);
  Key(run, "Space", true);
  Key(run, "Space", false);
  run.Seconds(2.5);
  EXPECT_TRUE(match->isCast);

  // Once the line is out the same key acts as a hold: the flag must stay set across the extra
  // frames and clear on release.
  Key(run, "Space", true);
  run.Frames(5);
  EXPECT_TRUE(match->isFishingButtonDown) << "held down for as long as the key is";
  Key(run, "Space", false);
  EXPECT_FALSE(match->isFishingButtonDown);
  EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
}

namespace {

// The first match of a new save stops for the lesson once its welcome is closed; after the
// last page the match runs again, and the next start of the game (the same save) goes straight
// to fishing. The help button brings the pages back.
TEST(GameScene, TheLessonShowsInTheFirstMatchOnlyAndGivesTheMatchBackAfterItsLastPage) {
  // Locals are destroyed in reverse order, so declaring the folder first keeps it in place until
  // the log and both runs are gone.
  const testsupport::TempDir dir;
  engine::Log storeLog;  // outlives the runs that write through it
  // Each call opens the same save.db again, so the second run reads what the first one wrote.
  auto saved = [&] {
    engine::Engine::Options o = scenes_test::Options();
    o.prefs = engine::PreferenceStore::Open(dir.path / "save.db", storeLog);
    return o;
  };
  {
    // The enclosing block ends this run before the second one opens the same file, as quitting and
    // restarting the game would.
    SceneRun run(saved());
    StartMatch(run, 0, 0, /*lessonRead=*/false);
    GameController* match = GameController::insctance.get();
    auto* lesson = run.e.FindObjectOfType<Tutorial>();
    ASSERT_NE(lesson, nullptr);
    // Much longer than the 0.6 seconds the lesson needs once the box is closed, so a delay that
    // kept counting behind the welcome would show up here.
    run.Seconds(2);
    EXPECT_FALSE(lesson->isShown()) << "not over the welcome";
    run.Click("HUD/MessageBox/OkButton");
    run.Seconds(0.6);
    ASSERT_TRUE(lesson->isShown());
    EXPECT_EQ(run.e.clock().timeScale(), 0.f);
    // Compared for exact equality after three more seconds: at time scale 0 the timer must not
    // lose even a fraction.
    const float clockAt = match->timer->startTime;
    run.Seconds(3);
    EXPECT_EQ(match->timer->startTime, clockAt) << "the match waits for the reader";
    const int pages = static_cast<int>(lesson->tutorials.size());
    ASSERT_GE(pages, 4);
    // The page objects are named from Page1, hence a count from 1 up to and including the number
    // of pages. Time must stay stopped on every page, not only on the first.
    for (int page = 1; page <= pages; ++page) {
      EXPECT_TRUE(run.e.Find("HUD/Tutorial/Page" + std::to_string(page))->activeInHierarchy());
      EXPECT_EQ(run.e.clock().timeScale(), 0.f) << "page " << page;
      run.Click("HUD/Tutorial/Page" + std::to_string(page) + "/NextButton");
    }
    EXPECT_FALSE(lesson->isShown());
    EXPECT_EQ(run.e.clock().timeScale(), 1.f);
    run.Seconds(2);
    EXPECT_LT(match->timer->startTime, clockAt);
    EXPECT_TRUE(run.Errors().empty()) << run.Errors().front();
  }
  SceneRun again(saved());
  StartMatch(again, 0, 0, /*lessonRead=*/false);
  // lessonRead was false again, so StartMatch did not set this; the flag can only have come from
  // the save.
  EXPECT_TRUE(PlayerData::instance->tutorialShow);
  again.Click("HUD/MessageBox/OkButton");
  again.Seconds(3);
  auto* lesson = again.e.FindObjectOfType<Tutorial>();
  EXPECT_FALSE(lesson->isShown());
  EXPECT_EQ(again.e.clock().timeScale(), 1.f);

  // The help button works even though the lesson counts as read, and it starts again from the
  // first page.
  again.Click("HUD/HelpButton");
  again.Seconds(0.6);
  EXPECT_TRUE(lesson->isShown());
  EXPECT_TRUE(again.e.Find("HUD/Tutorial/Page1")->activeInHierarchy());
}

}  // namespace

namespace {

// The comparisons are strict, so blocks that only share an edge do not overlap. With a from x 0 to
// 100 and b starting at 100, b.x < a.x + a.width reads 100 < 100 and is false.
bool Overlap(const engine::ui::Rect& a, const engine::ui::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Every block of the match's screen on the screen and clear of the others, on a wide screen,
// a small one and an upright phone, in both hands' layouts: the caught fish's card and the
// casting bar shown as they are in play.
TEST(GameScene, TheHudsBlocksFitWithoutOverlapOnEveryScreenShape) {
  const std::vector<std::string> blocks = {"HUD/Leaderboard", "HUD/Clock",
                                           "HUD/PauseButton", "HUD/HelpButton",
                                           "HUD/TensionBar",  "HUD/FishingButton",
                                           "HUD/Reel",        "HUD/Joystick",
                                           "HUD/FishCard",    "HUD/CastingSlider/Track"};
  struct Size {
    int width, height;
  };
  // Three screen shapes with two layouts each make six separate runs.
  for (const Size size : {Size{1280, 720}, Size{640, 360}, Size{720, 1280}})
    for (const bool left : {false, true}) {
      SceneRun run;
      // The size and the left-handed setting go in before the match is loaded, so that its screen
      // is built for them.
      run.e.screen().width = size.width;
      run.e.screen().height = size.height;
      run.e.prefs().SetInt("leftHanded", left ? 1 : 0);
      StartMatch(run, 0, 0);
      run.Click("HUD/MessageBox/OkButton");
      // These are hidden at the start of a match, hence the lookup that includes inactive objects.
      // Switching them on together tests the most crowded screen.
      for (const char* shown :
           {"HUD/FishCard", "HUD/CastingSlider/Track", "HUD/TensionBar/Caution"})
        run.e.FindIncludingInactive(shown)->SetActive(true);
      run.Frames(2);
      const std::string at = std::to_string(size.width) + "x" + std::to_string(size.height) +
                             (left ? " left-handed" : "");
      // The caution sign over the tension bar's top end comes in the fight, beside the bar: it
      // must keep clear of everything else (it once sat on the pause button).
      const engine::ui::Rect caution =
          engine::ui::RectTransform::Of(*run.e.FindIncludingInactive("HUD/TensionBar/Caution"))
              .screenRect();
      // The bar itself is skipped because the sign belongs to it and sits over its end. For the
      // same reason the sign is not in the list of blocks, where it would be compared with the
      // bar.
      for (const std::string& path : blocks) {
        if (path == "HUD/TensionBar") continue;
        const engine::ui::Rect other =
            engine::ui::RectTransform::Of(*run.e.FindIncludingInactive(path)).screenRect();
        EXPECT_FALSE(Overlap(caution, other)) << "the caution sign and " << path << " at " << at;
      }
      std::vector<engine::ui::Rect> rects;
      for (const std::string& path : blocks) {
        const engine::ui::Rect r =
            engine::ui::RectTransform::Of(*run.e.FindIncludingInactive(path)).screenRect();
        // The right and bottom edges may go over by half a pixel, which absorbs rounding from the
        // scaled layout; the left and top edges get no such allowance.
        EXPECT_GE(r.x, 0.f) << path << " at " << at;
        EXPECT_GE(r.y, 0.f) << path << " at " << at;
        EXPECT_LE(r.x + r.width, static_cast<float>(size.width) + 0.5f) << path << " at " << at;
        EXPECT_LE(r.y + r.height, static_cast<float>(size.height) + 0.5f) << path << " at " << at;
        rects.push_back(r);
      }
      // Starting j at i + 1 takes each pair once and never a block with itself: ten blocks make 45
      // pairs. rects is filled in the order of blocks, so one index serves both.
      for (std::size_t i = 0; i < blocks.size(); ++i)
        for (std::size_t j = i + 1; j < blocks.size(); ++j)
          EXPECT_FALSE(Overlap(rects[i], rects[j]))
              << blocks[i] << " and " << blocks[j] << " at " << at;
    }
}

}  // namespace

namespace {

// The menu's main screen held upright takes one column down the screen, larger than the wide
// layout scaled down: every block on the screen, none over another, and the buttons pressed
// where they are drawn.
TEST(MenuScene, TheMainScreenStandsInOneColumnOnAnUprightPhone) {
  SceneRun run;
  // Set before the menu opens, so that it is laid out upright from the start.
  run.e.screen().width = 720;
  run.e.screen().height = 1280;
  run.OpenMenu();
  // The order matters: rects[2] below is TournamentButton. Its height must exceed 100 * 0.5625 *
  // 1.4 = 78.75 pixels, where 0.5625 is 720 / 1280, so the button is over 1.4 times what scaling
  // alone would give.
  const std::vector<std::string> blocks = {
      "Title",      "ModeTitle", "TournamentButton", "FreeFishingButton",
      "ShopButton", "SideBar",   "BottomBar"};
  std::vector<engine::ui::Rect> rects;
  for (const std::string& name : blocks) {
    const engine::ui::Rect r =
        engine::ui::RectTransform::Of(*run.e.Find("MenuCanvas/MainScreen/" + name)).screenRect();
    EXPECT_GE(r.x, 0.f) << name;
    EXPECT_LE(r.x + r.width, 720.5f) << name;
    EXPECT_GE(r.y, 0.f) << name;
    EXPECT_LE(r.y + r.height, 1280.5f) << name;
    rects.push_back(r);
  }
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << blocks[i] << " and " << blocks[j];
  // Larger than the wide layout at the upright scale (0.5625): a thumb-sized button.
  EXPECT_GT(rects[2].height, 100.f * 0.5625f * 1.4f);
  run.Click("MenuCanvas/MainScreen/TournamentButton");
  run.Frames(1);
  EXPECT_TRUE(run.e.Find("MenuCanvas/LocationScreen"));
}

}  // namespace
