/*
 * Each test constructs a Match, whose constructor creates the objects by hand in a headless-style
 * engine, hands them to GameController, runs the scene wiring and steps one frame. The test then
 * sets state by writing public fields or calling the small helpers, advances time with Step or
 * StepUntil, and reads the result back from the same components. The controller object is built
 * last and switched on only when its references are set, so its first frame sees a complete scene.
 * MatchSetup has to be filled in beforehand, because its values are consumed during construction.
 */
#pragma once
// A game scene cut down to what the match controller talks to: the controller, message box and
// time-scale controller, the profile and fish catalog, and the other match components it
// reads and writes. The rig, the fish, the touch layer and the casting slider do no frame work
// of their own, so a test sets the fish's health and pull permission and the rig's cast state.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/tournament/BotController.h"
#include "game/match/fight/FishController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/controller/GameController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/match/tournament/Timer.h"
#include "game/match/fight/TouchController.h"
#include "game/profile/PlayerData.h"
#include "scenes/MatchWiring.h"

namespace controller_test {

// FISHING_DATA_DIR must be defined before this header is compiled, as nothing here gives it a
// fallback.
inline engine::Engine::Options DataOptions() {
  engine::Engine::Options o;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

// Lets a test name a key for the text it expects instead of copying the sentence.
inline std::string Localized(const char* key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// The ids go into the profile and the counts decide how many rods and bobbers are created. Nothing
// checks one against the other: with rodCount 2 the objects are Rod0 and Rod1, so a test that
// raises selectedRodId to 2 should raise rodCount too.
struct MatchSetup {
  int selectedLevelId = 3;  // -1: free fishing
  int selectLocationId = 0;
  int selectedRodId = 0;
  int selectedBobberId = 0;
  int rodCount = 2;
  int bobberCount = 2;
  std::vector<Location> locations = {Location{}};
};

struct Match {
  explicit Match(MatchSetup setup = {}) : e(DataOptions()) {
    e.log().AddSink(log);

    // The profile is filled before the other objects exist and before the first frame, so the
    // match starts from the values in setup.
    data = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    data->selectedLevelId = setup.selectedLevelId;
    data->selectLocationId = setup.selectLocationId;
    data->selectedRodId = setup.selectedRodId;
    data->selectedBobberId = setup.selectedBobberId;
    data->locationInfos = setup.locations;
    catalog = e.CreateGameObject("FishData")->AddComponent<FishData>();
    scale = e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();

    engine::GameObject* box = e.CreateGameObject("PoppupBox");
    box->SetActive(false);
    poppup = e.CreateGameObject("Poppup")->AddComponent<Poppup>();
    poppup->poppupGO = box;
    poppup->messageText = box->AddComponent<engine::ui::Text>();
    poppups = e.CreateGameObject("PoppupController")->AddComponent<PoppupController>();
    poppups->poppup = poppup;

    menu = e.CreateGameObject("HUD")->AddComponent<GameMenuController>();
    menu->warningLowTension = Hidden("WarningLow");
    menu->warningHighTension = Hidden("WarningHigh");
    menu->reelPrompt = Hidden("ReelPrompt");
    menu->NextLevelButtonGO = Hidden("NextLevel");
    menu->LoseContinueMenuGO = Hidden("LoseContinue");
    // One object serves as both the slider's owner and tensionSliderGO, so switching it on or off
    // shows or hides the slider itself.
    engine::GameObject* bar = Hidden("TensionBar");
    menu->tensionSlider = bar->AddComponent<engine::ui::Slider>();
    menu->tensionSliderGO = bar;
    menu->tensionFillZoneImage =
        e.CreateGameObject("TensionZone")->AddComponent<engine::ui::Image>();
    menu->PlaceText = e.CreateGameObject("PlaceText")->AddComponent<engine::ui::Text>();
    menu->RewardText = e.CreateGameObject("RewardText")->AddComponent<engine::ui::Text>();
    menu->fishingButtonText =
        e.CreateGameObject("FishingButtonText")->AddComponent<engine::ui::Text>();
    menu->swipes = e.CreateGameObject("Swipes")->AddComponent<Swipes>();

    player = e.CreateGameObject("Player")->AddComponent<PlayerController>();
    player->SetEnabled(false);
    fish = e.CreateGameObject("Fish")->AddComponent<FishController>();
    fish->SetEnabled(false);
    fish->health = 30.f;  // tired enough not to make side runs unless a test wants them
    competition = Table("TableCompetition");
    freeTable = Table("TableFree");
    timer = e.CreateGameObject("Timer")->AddComponent<Timer>();
    engine::GameObject* botsObject = e.CreateGameObject("Bots");
    // Inactive until botCount is 0, so the component never becomes active with its default count.
    botsObject->SetActive(false);
    bots = botsObject->AddComponent<BotController>();
    bots->botCount = 0;  // the table is the test's alone
    botsObject->SetActive(true);
    touchs = e.CreateGameObject("Touch")->AddComponent<TouchController>();
    touchs->SetEnabled(false);
    slides = e.CreateGameObject("Slides")->AddComponent<SliderController>();
    arrows = e.CreateGameObject("Arrows")->AddComponent<ArrowController>();
    castSlider = e.CreateGameObject("CastSlider")->AddComponent<StartFishingSliderController>();
    castSlider->SetEnabled(false);
    fishInfo = e.CreateGameObject("FishInfo")->AddComponent<FishInfoController>();

    rodPlace = e.CreateGameObject("RodPlace");
    rodPlace->transform().localPosition = {0.f, 1.f, 0.f};
    for (int i = 0; i < setup.rodCount; ++i) {
      engine::GameObject* rod = e.CreateGameObject("Rod" + std::to_string(i));
      // Rods start at (5, 5, 5), away from rodPlace at (0, 1, 0), so a test can tell a rod that
      // was moved there from one left alone.
      rod->transform().localPosition = {5.f, 5.f, 5.f};
      e.CreateGameObject("LineAnchor", rod);
      rods.push_back(rod);
    }
    for (int i = 0; i < setup.bobberCount; ++i) {
      engine::GameObject* bobber = e.CreateGameObject("Bobber" + std::to_string(i));
      bobber->transform().localPosition = {0.f, 0.f, 10.f};
      bobbers.push_back(bobber);
    }

    engine::GameObject* object = e.CreateGameObject("GameController");
    // Kept inactive through the assignments and WireScene below; activating it earlier would
    // expose the controller to null references and empty lists.
    object->SetActive(false);
    game = object->AddComponent<GameController>();
    for (auto* r : rods) game->rods.push_back(r);
    game->rodPlace = rodPlace;
    for (auto* b : bobbers) game->bobbers.push_back(b);
    game->player = player;
    game->arrows = arrows;
    game->slides = slides;
    game->touchs = touchs;
    game->startFishingSlider = castSlider;
    game->fishController = fish;
    game->playerTableCompetition = competition;
    game->playerTableFree = freeTable;
    // Five names to match the five rows Table builds; change the two together.
    game->playerNames = {"Me", "Rival1", "Rival2", "Rival3", "Rival4"};
    game->fishInfo = fishInfo;
    game->timer = timer;
    game->bots = bots;
    game->gameMenu = menu;
    game->poppupController = poppups;
    scenes::MatchWiring::WireScene(*game, nullptr, nullptr);
    object->SetActive(true);

    // Start runs; the start message stops the game until it is closed.
    e.Step(kFrame);
    // Must follow the step above, since the message only appears during that frame.
    poppup->Hide();
  }

  // Starts the object inactive, so a test that later finds it active knows something switched it
  // on.
  engine::GameObject* Hidden(const char* name) {
    engine::GameObject* o = e.CreateGameObject(name);
    o->SetActive(false);
    return o;
  }

  // Five rows of a name and a weight label, one per contestant.
  PlayerTableController* Table(const std::string& name) {
    engine::GameObject* object = e.CreateGameObject(name);
    // The rows are added while the table is inactive, so playerRows is already full when the
    // component becomes active.
    object->SetActive(false);
    auto* table = object->AddComponent<PlayerTableController>();
    for (int i = 0; i < 5; ++i) {
      engine::GameObject* row = e.CreateGameObject(name + "Row" + std::to_string(i), object);
      e.CreateGameObject("Name", row)->AddComponent<engine::ui::Text>();
      e.CreateGameObject("Weight", row)->AddComponent<engine::ui::Text>();
      table->playerRows.push_back(row);
    }
    object->SetActive(true);
    return table;
  }

  // The rig's bobber out on the water, as a throw leaves it.
  void BobberInTheWater() {
    // Sets the two flags only; the bobber objects keep their positions.
    player->isFishing = true;
    player->isBobberInRod = false;
  }

  // A fish on the hook as the bite leaves it, with the tension held still unless a test
  // restores the rates.
  void Hooked(float distance = 10.f) {
    // Writes the controller's state directly, with no cast or bite played out. The rig's flags are
    // untouched, so a test that also needs the bobber out calls BobberInTheWater as well.
    game->isCast = true;
    game->isFishPeck = true;
    game->curDistanceToFish = distance;
    game->SetTension(game->startTensionValue);
  }
  void FreezeTension() {
    // Zeroes both rates. The constructor and Hooked do not call this, so a test that needs steady
    // tension calls it itself.
    game->tensionModifPlayer = 0.f;
    game->tensionModifFish = 0.f;
  }

  // Steps until pred holds or maxSeconds of game time pass; returns the frames taken.
  template <class Pred>
  int StepUntil(Pred pred, double maxSeconds) {
    // pred is tested before each step, so a condition that already holds returns 0 and steps
    // nothing. The limit counts frames, whatever the time scale: 0.02 seconds is 1.2 frames, which
    // allows 2 steps. Running out of time is not reported as a failure, so the caller must check
    // its condition afterwards.
    int frames = 0;
    while (!pred() && frames < maxSeconds / kFrame) {
      e.Step(kFrame);
      ++frames;
    }
    return frames;
  }

  // Reads the label whether or not the box is showing; visibility has to be checked on poppupGO.
  std::string MessageText() const { return poppup->messageText->text(); }

  static constexpr double kFrame = 1.0 / 60;

  // Declared before the engine, so it is constructed first and the fixture still holds the sink
  // while the engine is destroyed.
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
  engine::Engine e;
  // This pointer and those below are set in the constructor body and never deleted here; they
  // point at objects created through e, so they must not be used after the Match is gone.
  PlayerData* data;
  FishData* catalog;
  TimeScaleController* scale;
  Poppup* poppup;
  PoppupController* poppups;
  GameMenuController* menu;
  PlayerController* player;
  FishController* fish;
  PlayerTableController* competition;
  PlayerTableController* freeTable;
  Timer* timer;
  BotController* bots;
  TouchController* touchs;
  SliderController* slides;
  ArrowController* arrows;
  StartFishingSliderController* castSlider;
  FishInfoController* fishInfo;
  engine::GameObject* rodPlace;
  std::vector<engine::GameObject*> rods;
  std::vector<engine::GameObject*> bobbers;
  GameController* game;
};

}  // namespace controller_test
