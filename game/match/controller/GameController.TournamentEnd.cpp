// Tournament end: the place, the reward and the level bonus, the end panel and the losing streak.

#include "game/match/controller/GameController.h"

#include "engine/core/Engine.h"
#include "engine/platform/RatePrompt.h"
#include "game/match/controller/GameController.Helpers.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"

using match_controller::SetText;

void GameController::TestWin() {
  // The payout is real: GetCurrentReward adds experience and may raise maxLevel, then
  // SetPlaceAndReward adds the gold and saves.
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

void GameController::EndGame() {
  int place = 0;
  if (!isFreeFishing)
    if (auto* table = playerTableCompetition.get()) place = table->GetCurrentPlayerPlace(0);
  // Written before the podium is folded into place 1, so a third of six reads 3/6 although it is
  // paid as a win.
  if (auto* menu = gameMenu.get())
    SetText(menu->PlaceText, std::to_string(place) + "/" + std::to_string(playerNames.size()));

  // The whole podium wins.
  if (place >= 1 && place <= 3) place = 1;

  // Comes before AddGold and SaveData, so the experience and maxLevel it raises are already in the
  // profile when it is saved.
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

// More than a lookup: a win also adds experience, raises OnWinGame, may ask for a rating and may
// raise maxLevel, so call it once per finished match. The gold is left to the caller.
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
        // endLevel is exclusive and the first match is taken, so the steps must ascend. With steps
        // ending at 5 and 10, level 4 takes the first and level 5 the second; past the last step
        // the reward stays 0.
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
  // A loss returns only here, after the next-level button has been hidden.
  if (!won) return 0;

  if (level == 0 || level == 2 || level == 4) engine::RatePrompt::Of(engine()).Show();

  // Winning the last level (countLevels - 1) leaves maxLevel at countLevels: the location is
  // finished, which is what opens the next location on the tournament track.
  if (location && location->maxLevel < countLevels && location->maxLevel == level)
    location->maxLevel += 1;

  return reward + LevelBonus(level);
}

// Levels up to 5 and past 30 add nothing; level 6 on a step paying 100 makes GetCurrentReward
// return 150.
int GameController::LevelBonus(int level) {
  if (level >= 6 && level <= 10) return 50;
  if (level >= 11 && level <= 15) return 70;
  if (level >= 16 && level <= 20) return 90;
  if (level >= 21 && level <= 25) return 120;
  if (level >= 26 && level <= 30) return 150;
  return 0;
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
  // Opens at a count of 3 and again on each later loss while the count stays that high.
  if (data->continuedLoseCount >= 3)
    if (auto* menu = gameMenu.get()) menu->LoseContinueMenuShow();
}
