#include "game/match/controller/GameController.h"

#include <algorithm>
#include <cstddef>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/platform/RatePrompt.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/TarnAds_Show.h"
#include "game/foundation/LocalizationService.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/audio/AudioController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/tournament/BotController.h"
#include "game/match/catalog/Fish.h"
#include "game/match/fight/FishController.h"
#include "game/match/catalog/FishData.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/match/tournament/Timer.h"
#include "game/match/fight/TouchController.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "game/settings/GameSettings.h"

namespace {

std::string Localized(std::string_view key) {
  return Tarn::Localization::LocalizationService::Instance().GetTextByKey(key);
}

// Scene arrays are the scene's and may be shorter than the profile's catalogs: an id past
// them would read past the end, so it is held to the last element and the mismatch logged.
template <class T>
int ClampedIndex(engine::Engine& e, const std::vector<T>& items, int id, const char* what) {
  if (items.empty()) {
    e.log().Warning(std::string("No ") + what + " in the scene for id " + std::to_string(id));
    return -1;
  }
  const int last = static_cast<int>(items.size()) - 1;
  const int clamped = std::clamp(id, 0, last);
  if (clamped != id)
    e.log().Warning(std::string(what) + " id " + std::to_string(id) + " is outside the scene's " +
                    std::to_string(items.size()) + "; using " + std::to_string(clamped));
  return clamped;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (auto* o = object.get()) o->SetActive(active);
}

void SetText(const engine::Ref<engine::ui::Text>& label, std::string text) {
  if (auto* t = label.get()) t->SetText(std::move(text));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle.

void GameController::Awake() {
  insctance = this;
  sellFishPoppup = engine().FindObjectOfType<SellFishPoppup>();
}

void GameController::Start() {
  for (int n = 0; n < 10; ++n)
    possiblePlayerNames.push_back(Localized(engine::Format("botName{0}", n)));

  ShowMessage("startFishingPoppup");
  OnStartGame();
  ShowAdd();

  Data = PlayerData::instance;
  PlayerData* data = Data.get();
  if (!data) engine().log().Error("GameController: no profile; the match runs on defaults");
  isFreeFishing = data && data->selectedLevelId < 0;

  if (data) {
    const int rodId = ClampedIndex(engine(), rods, data->selectedRodId, "rod");
    const int bobberId = ClampedIndex(engine(), bobbers, data->selectedBobberId, "bobber");
    rod = rodId >= 0 ? rods[static_cast<std::size_t>(rodId)] : nullptr;
    bobber = bobberId >= 0 ? bobbers[static_cast<std::size_t>(bobberId)] : nullptr;
  }
  SetRod(rod);
  SetBobber(bobber);

  if (auto* s = slides.get()) s->EndSlides.Connect(this, &GameController::OnEndSlides);
  if (auto* t = touchs.get()) {
    t->MoveLeft.Connect(this, &GameController::OnMoveLeft);
    t->MoveRight.Connect(this, &GameController::OnMoveRight);
    t->MoveUp.Connect(this, &GameController::OnMoveUp);
    t->MoveDown.Connect(this, &GameController::OnMoveDown);
  }
  if (auto* t = timer.get()) t->TimeEnd.Connect(this, &GameController::EndGame);

  SetRandomPlayersNames();

  if (auto* menu = gameMenu.get()) menu->SetActiveFreeInterface(isFreeFishing);
  if (isFreeFishing) {
    if (auto* t = timer.get()) t->DeactivateTimer();
    if (auto* table = playerTableFree.get()) table->SetNames(playerNames);
  } else {
    if (auto* table = playerTableCompetition.get()) table->SetNames(playerNames);
    if (auto* t = timer.get()) t->StartTimer();
    if (auto* b = bots.get()) {
      b->playerTable = playerTableCompetition;
      if (data) {
        b->curLevel = data->selectedLevelId;
        b->countLevels = data->countLevels;
        b->curLocation = data->selectLocationId;
        b->countLocations = data->countLocations;
      }
      b->StartBots();
    }
  }

  if (data) {
    data->WeightModificator();
    engine().log().Info("CurrentLevel " + std::to_string(data->selectedLevelId));
    engine().log().Info("RABOTAET?!" + engine::NumberText(data->weightModificator));
  }
}

void GameController::OnDestroy() {
  if (insctance.get() == this) insctance.reset();
  if (auto* s = slides.get()) s->EndSlides.DisconnectOwner(this);
  if (auto* t = touchs.get()) {
    t->MoveLeft.DisconnectOwner(this);
    t->MoveRight.DisconnectOwner(this);
    t->MoveUp.DisconnectOwner(this);
    t->MoveDown.DisconnectOwner(this);
  }
  if (auto* t = timer.get()) t->TimeEnd.DisconnectOwner(this);
}

// ---------------------------------------------------------------------------------------------
// The fight, every frame.

void GameController::Update() {
  const float dt = engine().clock().deltaTime();
  PlayerController* rig = player.get();
  FishController* fish = fishController.get();
  GameMenuController* menu = gameMenu.get();
  const float health = fish ? fish->health : 0.f;
  // A fish worn down past zero pulls no more: the tension no longer drifts and no hint comes.
  const bool fishFights = !fish || !fish->spent();

  if (isFlipping && engine().clock().timeScale() == 1.f && rig) rig->FlipBobber(dir);
  if (fish && fish->health <= 0.f) SetTension(0.5f);
  if (!isFishPeck) return;
  PromptReelingATiredFish();

  ShowDistance();
  currentTime += dt;

  if (health >= 50.f && !isFlipping) {
    isFlipping = true;
    StartCoroutine(FishMoving());
  }

  float pitch;
  if (isFishingButtonDown) {
    if (menu) menu->RotateRotator(rotatorSpeedPlayer);
    if (fishFights) SetTension(tension() + dt * tensionModifPlayer);
    pitch = 1.2f;
  } else {
    if (menu) menu->RotateRotator(rotatorSpeedFish);
    if (fishFights) SetTension(tension() + dt * tensionModifFish);
    pitch = 0.6f;
  }
  AudioController::PlayReelAudio(pitch);

  const bool inBand = minGoodTendion < tension() && tension() < maxGoodTension;
  engine::ui::Image* zone = menu ? menu->tensionFillZoneImage.get() : nullptr;
  if (inBand) {
    if (zone) zone->SetColor(engine::colors::green);
    distanceChangedValue = changeDistanceModif * tensionModifPlayer * dt;
    SetWarnings(false, false);
    if (isFishingButtonDown) distanceChangedValue *= 2.f;
  } else {
    if (zone) zone->SetColor(orange);
    distanceChangedValue = changeDistanceModif * tensionModifFish * dt;
  }

  // A line limit reached above has ended the fight: no line moves and no new hint belong to a
  // fight that is over (a hint asked now would be judged against the reeling-in bobber).
  if (!isFishPeck) return;

  if (swipeShowNow) {
    if (rig) rig->TurnBobber();
    return;
  }

  if (isFishingButtonDown && fish && fish->canPull) {
    curDistanceToFish -= distanceChangedValue;
    if (rig && rig->isFishing) ShowDistance();
    if (rig) rig->MoveBobber(distanceChangedValue);
  } else if (!inBand) {
    // The band's edges are outside it: a tension of exactly minGoodTendion is slack and lets
    // line out, as the zone's colour already says.
    const bool low = tension() <= minGoodTendion;
    SetWarnings(low, !low);
    if (rig) rig->MoveBobber(distanceChangedValue);
    curDistanceToFish -= distanceChangedValue;
    ShowDistance();
  }

  if (currentTime >= swypeTime && fishFights) {
    currentTime = 0.f;
    swipeShowNow = true;
    if (menu) menu->ShowSwipe(false);
    return;
  }
  if (curDistanceToFish <= 1.f && !endSwipe) {
    endSwipe = true;
    swipeShowNow = true;
    if (menu) menu->ShowSwipe(true);
  }
}

void GameController::PromptReelingATiredFish() {
  // A tired fish stays where it is until it is reeled in; a player who has let go is told so
  // after a moment instead of facing a still line with nothing happening.
  const FishController* fish = fishController.get();
  const bool waiting = fish && fish->health <= 0.f && !isFishingButtonDown && !swipeShowNow;
  idleOnTiredFish_ = waiting ? idleOnTiredFish_ + engine().clock().unscaledDeltaTime() : 0.f;
  if (GameMenuController* menu = gameMenu.get())
    SetActive(menu->reelPrompt, idleOnTiredFish_ >= kReelPromptDelay);
}

engine::Routine GameController::FishMoving() {
  dir = fishDir ? 1 : -1;
  fishDir = !fishDir;
  co_await engine::WaitForSeconds{2.f};
  isFlipping = false;
}

float GameController::tension() const { return _tension; }

void GameController::SetTension(float v) {
  _tension = std::clamp(v, 0.f, 1.f);
  if (auto* menu = gameMenu.get())
    if (auto* bar = menu->tensionSlider.get()) bar->SetValue(_tension);
  if (v <= 0.f || v >= 1.f) {
    // The stored 0 or 1 tells StopFishing which line limit was hit.
    StopFishing(false);
    _tension = startTensionValue;
  }
}

// ---------------------------------------------------------------------------------------------
// Scene controls.

void GameController::OnFishingButtonClick() {
  PlayerController* rig = player.get();
  if (rig && !rig->isFishing && rig->isBobberInRod && !isCast) Casting();
}

void GameController::OnFishingButtonDown() { isFishingButtonDown = true; }
void GameController::OnFishingButtonUp() { isFishingButtonDown = false; }

void GameController::CheckIsCanFish() {
  PlayerController* rig = player.get();
  if (rig && rig->GetIsHavePosibleFish()) return;
  engine().log().Info("Stop");
  StopFishing(false);
  if (auto* a = arrows.get()) a->DeactiveSpawnArrow();
  if (auto* menu = gameMenu.get()) menu->ShowPoppupInfo(0);
}

void GameController::ShowAdd() {
  if (auto* ads = TarnAds_Show::Instance.get()) ads->ShowNow();
}

void GameController::ZeroSwipes() { endSwipe = false; }

void GameController::TestWin() {
  SetPlaceAndReward(1, GetCurrentReward(1));
  ShowAdd();
  if (auto* menu = gameMenu.get()) menu->ShowEndGameMenu();
}

void GameController::TestLose() {
  // Through GetCurrentReward so that a lost level hides the next-level button as EndGame does;
  // a place other than 1 pays nothing.
  SetPlaceAndReward(5, GetCurrentReward(5));
  ShowAdd();
  if (auto* menu = gameMenu.get()) menu->ShowEndGameMenu();
  AddLoss();
}

// ---------------------------------------------------------------------------------------------
// The cast.

void GameController::Casting() {
  aiming_ = true;
  if (auto* menu = gameMenu.get())
    SetText(menu->fishingButtonText, Localized("throwFishingButton"));
  if (auto* rig = player.get())
    if (auto* effects = rig->bobberController.get()) effects->SetTextMesh("");
  if (auto* s = startFishingSlider.get()) s->Casting();
}

void GameController::EndCasting(bool /*isNiceCasting*/) {
  aiming_ = false;
  reelingIn_ = false;
  if (auto* menu = gameMenu.get()) SetText(menu->fishingButtonText, "");
  isCast = true;
  if (auto* rig = player.get()) rig->StartFishing();
  Invoke("SetFishPesk", engine().random().Range(3.f, 5.f), [this] { SetFishPesk(); });
  endSwipe = false;
  if (auto* b = bobber.get())
    if (auto* cam = engine::Camera::main(engine()))
      b->transform().LookAt(cam->transform().position());
}

void GameController::SetFishPesk() {
  // A throw that entered no fish zone has nothing to hook: landing it would draw from an empty
  // list. It ends here as a lost cast, before any fight starts.
  PlayerController* rig = player.get();
  if (!rig || !rig->GetIsHavePosibleFish()) {
    CheckIsCanFish();
    return;
  }

  if (auto* b = bobber.get()) startBobberPosition = b->transform().position();
  distanceToFish = glm::distance(rig->transform().position(), startBobberPosition);
  curDistanceToFish = distanceToFish;

  isFishPeck = true;
  // The swipe clock counts from the bite, not from a hint of an earlier fight.
  currentTime = 0.f;
  AudioController::PlayCatchingAudio();
  GameSettings::RumbleIfAllowed(engine(), 0.6f, 0.25f);
  if (auto* cam = engine::Camera::main(engine()))
    engine::ShakeRotation(cam->transform(), 1.f, 5.f, 5, 5.f, true);

  SetTension(startTensionValue);
  if (auto* menu = gameMenu.get()) SetActive(menu->tensionSliderGO, true);
  ShakeBobber();
  if (auto* menu = gameMenu.get()) menu->ShowPoppupInfo(5, 0.5f);
  if (auto* fish = fishController.get()) fish->StartFishing();
}

void GameController::ShakeBobber() {
  PlayerController* rig = player.get();
  if (!rig) return;
  if (rig->isFishing)
    if (auto* effects = rig->bobberController.get()) effects->Emit();
  rig->ShakeBobber();
}

void GameController::SetBobberAtStartPositionAgain() {
  const glm::vec3 at = startBobberPosition + glm::vec3(0.f, 0.1f, 0.f);
  if (auto* b = bobber.get()) b->transform().SetPosition(at);
  if (auto* rig = player.get()) distanceToFish = glm::distance(rig->transform().position(), at);
  curDistanceToFish = distanceToFish;
  endSwipe = false;
}

void GameController::StopShowSwipe(bool isRightSwipe) {
  // Already judged: a late or second answer must not show a second text or move the bobber.
  if (!swipeShowNow) return;
  swipeShowNow = false;
  GameMenuController* menu = gameMenu.get();
  if (!isRightSwipe) {
    if (menu) menu->ShowWrongSwipeText();
    SetBobberAtStartPositionAgain();
  } else if (!endSwipe) {
    if (menu) menu->ShowExcellentSwipeText();
  }
  // A right answer to the final hint lands the fish; the swipe layer does that.
}

// ---------------------------------------------------------------------------------------------
// End of a fight.

void GameController::StopFishing(bool result) {
  SetWarnings(false, false);
  idleOnTiredFish_ = 0.f;
  if (GameMenuController* menu = gameMenu.get()) SetActive(menu->reelPrompt, false);
  PlayerController* rig = player.get();
  if (!rig || !rig->isFishing || rig->isBobberInRod) return;

  if (auto* menu = gameMenu.get()) SetActive(menu->tensionSliderGO, false);
  rig->LookCameraToFish();
  AudioController::PlayFishAudio();
  isFishPeck = false;
  reelingIn_ = true;
  // A hint still on screen belongs to the fight that just ended; judged later it would pull
  // the reeling-in bobber back to the bite position.
  swipeShowNow = false;
  rig->StopFishing();

  if (result) GetFish();
  else AudioController::PlaySadAudio();

  if (auto* fish = fishController.get()) fish->StopFishing();

  if (result) GameSettings::RumbleIfAllowed(engine(), 0.5f, 0.3f);
  else if (tension() <= 0.f || tension() >= 1.f)
    GameSettings::RumbleIfAllowed(engine(), 0.9f, 0.4f);
  if (tension() <= 0.f) {
    ShowMessage("loseFish");
    PauseGame();
  } else if (tension() >= 1.f) {
    ShowMessage("loseLine");
    PauseGame();
  }
  AudioController::StopCatchingAudio();
}

void GameController::GetFish() {
  fishId = -1;
  PlayerController* rig = player.get();
  if (rig) fishId = rig->GetRandomPosibleFishId();
  Fish* entry = CatalogEntry(fishId);
  engine().log().Info("Fish ID: " + std::to_string(fishId));
  if (!entry) {
    engine().log().Warning("GetFish: no catalog entry for fish " + std::to_string(fishId));
    return;
  }
  engine().log().Info(entry->name);

  if (auto* sell = sellFishPoppup.get()) sell->ShowPoppup(fishId);

  PlayerData* data = Profile();
  const bool great = isFreeFishing && data && engine().random().Value() <= data->greatFishChance;
  if (great) {
    OnRareFishCatched();
    if (auto* menu = gameMenu.get()) menu->ShowGreatFishInfo();
    if (Location* location = CurrentLocation()) location->countOfGreatFishs += 1;
    data->SaveData();
    ShowMessage("catchRareFish");
  }

  AddFishExp(great);
  AudioController::PlayJoyAudio();
  if (auto* menu = gameMenu.get()) menu->ShowPoppupInfo(1, 0.5f);
  AddWidth(fishId, great);

  if (!entry->isCathed) {
    ShowMessage("firstCatchFish");
    PauseGame();
  }
  // Stored at once: the first-catch message never shows twice, even if the run ends badly.
  entry->SaveCatched(engine().prefs());

  if (rig) {
    rig->SetFish(fishId, great);
    rig->isNeedLongerLine = true;
  }
  OnFishCatched();
}

void GameController::AddFishExp(bool isGreatFish) {
  if (PlayerData* data = Profile())
    data->AddExp(isGreatFish ? data->expForRareFish : data->expForFish);
}

void GameController::AddWidth(int id, bool isGreatFish) {
  const Fish* entry = CatalogEntry(id);
  if (!entry) {
    engine().log().Warning("AddWidth: no catalog entry for fish " + std::to_string(id));
    return;
  }
  curFish = std::make_shared<const Fish>(*entry);
  PlayerData* data = Profile();
  curFishWeight = curFish->minWeight * (data ? data->weightModificator : 1.f);
  if (isGreatFish) curFishWeight *= 1.25f;
  SetFishInfo();

  PlayerTableController* table =
      isFreeFishing ? playerTableFree.get() : playerTableCompetition.get();
  if (table) table->AddPlayerWeight(0, curFishWeight);
}

void GameController::SetFishInfo() {
  if (!curFish) return;
  const std::string name = Localized(curFish->name);
  engine().log().Info("FISH NAME IS" + curFish->name + " " + name);
  if (auto* card = fishInfo.get()) {
    card->SetFishInfo(name, curFishWeight);
    card->ShowInfo(4.f);
  }
}

// ---------------------------------------------------------------------------------------------
// End of a tournament.

void GameController::EndGame() {
  int place = 0;
  if (!isFreeFishing)
    if (auto* table = playerTableCompetition.get()) place = table->GetCurrentPlayerPlace(0);
  if (auto* menu = gameMenu.get())
    SetText(menu->PlaceText, std::to_string(place) + "/" + std::to_string(playerNames.size()));

  // The whole podium wins.
  if (place >= 1 && place <= 3) place = 1;

  const int reward = GetCurrentReward(place);
  if (auto* menu = gameMenu.get()) SetText(menu->RewardText, std::to_string(reward));
  if (PlayerData* data = Profile()) {
    data->AddGold(reward);
    data->SaveData();
  }

  if (poppupController && poppupController->poppup) poppupController->poppup->showAdd = true;
  if (auto* menu = gameMenu.get()) menu->ShowEndGameMenu();

  if (place < 2) {
    ShowMessage("winGame");
  } else {
    ShowMessage("loseGame");
    AddLoss();
  }
}

int GameController::GetCurrentReward(int place) {
  PlayerData* data = Profile();
  Location* location = CurrentLocation();
  const int level = data ? data->selectedLevelId : 0;
  const int countLevels = data ? data->countLevels : 0;

  int reward = 0;
  bool won = false;
  if (place == 1) {
    if (location) {
      for (const LocationReward& step : location->rewards) {
        if (step.endLevel > level) {
          reward = step.reward;
          break;
        }
      }
    }
    if (data) data->AddExp(data->expForWin);
    OnWinGame();
    won = true;
  }

  if (auto* menu = gameMenu.get())
    SetActive(menu->NextLevelButtonGO, won && level < countLevels - 1);
  if (!won) return 0;

  if (level == 0 || level == 2 || level == 4) engine::RatePrompt::Of(engine()).Show();

  // Winning the last level (countLevels - 1) leaves maxLevel at countLevels: the location is
  // finished, which is what opens the next location on the tournament track.
  if (location && location->maxLevel < countLevels && location->maxLevel == level)
    location->maxLevel += 1;

  return reward + LevelBonus(level);
}

int GameController::LevelBonus(int level) {
  if (level >= 6 && level <= 10) return 50;
  if (level >= 11 && level <= 15) return 70;
  if (level >= 16 && level <= 20) return 90;
  if (level >= 21 && level <= 25) return 120;
  if (level >= 26 && level <= 30) return 150;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Setup helpers.

void GameController::SetRandomPlayersNames() {
  for (std::size_t j = 1; j < playerNames.size(); ++j) {
    if (possiblePlayerNames.empty()) {
      engine().log().Warning("Not enough rival names; the rest keep the scene's names");
      return;
    }
    const int k = engine().random().Range(0, static_cast<int>(possiblePlayerNames.size()));
    playerNames[j] = possiblePlayerNames[static_cast<std::size_t>(k)];
    possiblePlayerNames.erase(possiblePlayerNames.begin() + k);
  }
}

void GameController::SetRod(engine::Ref<engine::GameObject> rodObject) {
  engine::GameObject* r = rodObject.get();
  if (!r) return;
  PlayerController* rig = player.get();
  engine::Transform* anchor = r->transform().Find("LineAnchor");
  if (auto* place = rodPlace.get()) r->transform().SetParent(&place->transform());
  r->transform().localPosition = glm::vec3(0.f);
  r->transform().localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  if (rig) {
    if (anchor) rig->AnchorOnRod = &anchor->gameObject();
    rig->rodTransform = rodObject;
    rig->rod = rodObject;
  }
}

void GameController::SetBobber(engine::Ref<engine::GameObject> bobberObject) {
  PlayerController* rig = player.get();
  if (!rig || !bobberObject) return;
  rig->AnchorOnBobber = bobberObject;
  rig->bobberTransform = bobberObject;
  rig->bobber = bobberObject;
}

// ---------------------------------------------------------------------------------------------
// Private helpers.

void GameController::OnMoveLeft() { OnSwipe(0); }
void GameController::OnMoveRight() { OnSwipe(1); }
void GameController::OnMoveUp() { OnSwipe(2); }
// No hint has id 4: a downward swipe is always a wrong answer.
void GameController::OnMoveDown() { OnSwipe(4); }

void GameController::OnSwipe(int swipeId) {
  ShakeBobber();
  if (auto* menu = gameMenu.get())
    if (auto* s = menu->swipes.get()) s->CheckSwipe(swipeId);
}

PlayerData* GameController::Profile() const {
  if (PlayerData* data = Data.get()) return data;
  return PlayerData::instance.get();
}

Location* GameController::CurrentLocation() const {
  PlayerData* data = Profile();
  if (!data) return nullptr;
  const int id = ClampedIndex(engine(), data->locationInfos, data->selectLocationId, "location");
  return id >= 0 ? &data->locationInfos[static_cast<std::size_t>(id)] : nullptr;
}

Fish* GameController::CatalogEntry(int id) const {
  FishData* catalog = FishData::instance.get();
  if (!catalog || id < 0 || id >= static_cast<int>(catalog->Fishes.size())) return nullptr;
  return &catalog->Fishes[static_cast<std::size_t>(id)];
}

void GameController::ShowMessage(std::string_view key) {
  if (auto* holder = poppupController.get())
    if (auto* box = holder->poppup.get()) box->Show(Localized(key));
}

void GameController::PauseGame() {
  if (auto* scale = TimeScaleController::instance.get()) scale->SetPause(true);
}

void GameController::ShowDistance() {
  if (auto* rig = player.get())
    if (auto* effects = rig->bobberController.get())
      effects->SetTextMesh(engine::NumberText(curDistanceToFish));
}

void GameController::SetWarnings(bool low, bool high) {
  if (auto* menu = gameMenu.get()) {
    SetActive(menu->warningLowTension, low);
    SetActive(menu->warningHighTension, high);
  }
}

void GameController::SetPlaceAndReward(int place, int reward) {
  if (auto* menu = gameMenu.get()) {
    SetText(menu->PlaceText, std::to_string(place) + "/" + std::to_string(playerNames.size()));
    SetText(menu->RewardText, std::to_string(reward));
  }
  if (PlayerData* data = Profile()) {
    data->AddGold(reward);
    data->SaveData();
  }
}

void GameController::AddLoss() {
  PlayerData* data = Profile();
  if (!data) return;
  data->continuedLoseCount += 1;
  if (data->continuedLoseCount >= 3)
    if (auto* menu = gameMenu.get()) menu->LoseContinueMenuShow();
}

const char* GameController::CastState() const {
  if (isFishPeck) return "Fight";
  if (isCast) return reelingIn_ ? "Reeling" : "Cast";
  return aiming_ ? "Aiming" : "Ready";
}

std::optional<nlohmann::json> GameController::DescribeState() const {
  nlohmann::json awaited = nullptr;
  if (swipeShowNow) {
    int expected = -1;
    if (auto* menu = gameMenu.get())
      if (auto* s = menu->swipes.get()) expected = s->swipeTurn;
    int drift = 0;
    if (auto* menu = gameMenu.get()) drift = menu->swipeTurn;
    // The hint display knows the side it showed; the HUD's drift and the final flag stand in
    // for it when it has not said.
    if (expected == 0 || (expected < 0 && !endSwipe && drift < 0)) awaited = "left";
    else if (expected == 1 || (expected < 0 && !endSwipe && drift > 0)) awaited = "right";
    else if (expected == 2 || (expected < 0 && endSwipe)) awaited = "up";
    else awaited = "side";
  }
  return nlohmann::json{{"mode", isFreeFishing ? "free" : "tournament"},
                        {"cast", CastState()},
                        {"tension", _tension},
                        {"curDistanceToFish", curDistanceToFish},
                        {"swipeShowNow", swipeShowNow},
                        {"swipeAwaited", awaited},
                        {"endSwipe", endSwipe},
                        {"fishId", fishId},
                        {"curFishWeight", curFishWeight}};
}
