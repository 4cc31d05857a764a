// Landing: the end of a fight, and for a landed fish its catch, experience, weight and card.

#include "game/match/controller/GameController.h"

#include "engine/core/Engine.h"
#include "game/match/audio/AudioController.h"
#include "game/match/catalog/Fish.h"
#include "game/match/controller/GameController.Helpers.h"
#include "game/match/fight/FishController.h"
#include "game/match/hud/FishInfoController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "game/settings/GameSettings.h"

using match_controller::Localized;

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
  // After the loss message is up: the chart of the fight goes under it.
  using Outcome = TensionTimeline::Outcome;
  const float last = tension();
  const Outcome outcome = result        ? Outcome::Landed
                          : last <= 0.f ? Outcome::Slack
                          : last >= 1.f ? Outcome::Snapped
                                        : Outcome::Escaped;
  if (tensionTimeline.recording()) {
    tensionTimeline.Finish(outcome, last);
    OnFightRecorded(tensionTimeline);
  }
  AudioController::StopCatchingAudio();
}

// The steps in the order the player sees and hears a catch; the random draws keep their order
// (the species, then the great-fish roll) so that a seed replays the same match.
void GameController::GetFish() {
  const CatalogFish landed = DrawLandedFish();
  if (!landed) return;
  OfferForSale();
  const bool great = RollGreatFish();
  if (great) CelebrateGreatFish();
  AddFishExp(great);
  CheerTheCatch();
  AddWidth(fishId, great);
  MarkFirstCatch(landed);
  HandFishToRig(great);
  OnFishCatched();
}

CatalogFish GameController::DrawLandedFish() {
  fishId = -1;
  if (PlayerController* rig = player.get()) fishId = rig->GetRandomPosibleFishId();
  const CatalogFish landed(fishId);
  engine().log().Info("Fish ID: " + std::to_string(fishId));
  if (!landed) {
    engine().log().Warning("GetFish: no catalog entry for fish " + std::to_string(fishId));
    return CatalogFish();
  }
  engine().log().Info(landed->name);
  return landed;
}

void GameController::OfferForSale() {
  if (auto* sell = sellFishPoppup.get()) sell->ShowPoppup(fishId);
}

bool GameController::RollGreatFish() {
  PlayerData* data = Profile();
  return isFreeFishing && data && engine().random().Value() <= data->greatFishChance;
}

void GameController::CelebrateGreatFish() {
  OnRareFishCatched();
  if (auto* menu = gameMenu.get()) menu->ShowGreatFishInfo();
  if (Location* location = CurrentLocation()) location->countOfGreatFishs += 1;
  if (PlayerData* data = Profile()) data->SaveData();
  ShowMessage("catchRareFish");
}

void GameController::CheerTheCatch() {
  AudioController::PlayJoyAudio();
  if (auto* menu = gameMenu.get()) menu->ShowPoppupInfo(1, 0.5f);
}

void GameController::MarkFirstCatch(const CatalogFish& landed) {
  if (!landed->isCathed) {
    ShowMessage("firstCatchFish");
    PauseGame();
  }
  // Stored at once: the first-catch message never shows twice, even if the run ends badly.
  landed->SaveCatched(engine().prefs());
}

void GameController::HandFishToRig(bool isGreatFish) {
  if (PlayerController* rig = player.get()) {
    rig->SetFish(fishId, isGreatFish);
    rig->isNeedLongerLine = true;
  }
}

void GameController::AddFishExp(bool isGreatFish) {
  if (PlayerData* data = Profile())
    data->AddExp(isGreatFish ? data->expForRareFish : data->expForFish);
}

void GameController::AddWidth(int id, bool isGreatFish) {
  if (!CatalogFish(id)) {
    engine().log().Warning("AddWidth: no catalog entry for fish " + std::to_string(id));
    return;
  }
  curFish = CatalogFish(id);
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
