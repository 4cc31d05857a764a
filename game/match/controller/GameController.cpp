// Set-up: the match's start from the profile, its scene wiring and teardown, and the helpers
// and state report the phases share.

#include "game/match/controller/GameController.h"

#include <algorithm>
#include <cstddef>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "game/ads/TarnAds_Show.h"
#include "game/match/controller/GameController.Helpers.h"
#include "game/match/controller/Poppup.h"
#include "game/match/controller/PoppupController.h"
#include "game/match/controller/TimeScaleController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/fight/TouchController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/rig/PlayerController.h"
#include "game/match/tournament/BotController.h"
#include "game/match/tournament/PlayerTableController.h"
#include "game/match/tournament/Timer.h"
#include "game/profile/Location.h"
#include "game/profile/PlayerData.h"
#include "game/foundation/ClaimInstance.h"

using match_controller::Localized;

namespace {

// Scene arrays are the scene's and may be shorter than the profile's catalogs: an id past
// them would read past the end, so it is held to the last element and the mismatch logged.
template <class T>
int ClampedIndex(engine::Engine& e, const std::vector<T>& items, int id, const char* what) {
  // With no items there is no last element, and std::clamp needs its low bound not above its high
  // one. Callers must test for -1 before indexing.
  if (items.empty()) {
    e.log().Warning(std::string("No ") + what + " in the scene for id " + std::to_string(id));
    return -1;
  }
  const int last = static_cast<int>(items.size()) - 1;
  // With three items, id 7 becomes 2 and id -1 becomes 0.
  const int clamped = std::clamp(id, 0, last);
  if (clamped != id)
    e.log().Warning(std::string(what) + " id " + std::to_string(id) + " is outside the scene's " +
                    std::to_string(items.size()) + "; using " + std::to_string(clamped));
  return clamped;
}

}  // namespace

void GameController::Awake() {
  Tarn::Utils::TakeOverInstance(insctance, *this);
  sellFishPoppup = engine().FindObjectOfType<SellFishPoppup>();
}

void GameController::Start() {
  // Adds botName0 to botName9 to the names the scene already put in the pool; this must come
  // before SetRandomPlayersNames draws from it.
  for (int n = 0; n < 10; ++n)
    possiblePlayerNames.push_back(Localized(engine::Format("botName{0}", n)));

  ShowMessage("startFishingPoppup");
  OnStartGame();
  ShowAdd();

  Data = PlayerData::instance;
  PlayerData* data = Data.get();
  if (!data) engine().log().Error("GameController: no profile; the match runs on defaults");
  // A negative level id selects free fishing. Without a profile this is false, so the match runs
  // as a tournament.
  isFreeFishing = data && data->selectedLevelId < 0;

  if (data) {
    const int rodId = ClampedIndex(engine(), rods, data->selectedRodId, "rod");
    const int bobberId = ClampedIndex(engine(), bobbers, data->selectedBobberId, "bobber");
    // An empty scene array gives a null rod, which SetRod ignores. Without a profile this block is
    // skipped and the fields keep what they held.
    rod = rodId >= 0 ? rods[static_cast<std::size_t>(rodId)] : nullptr;
    bobber = bobberId >= 0 ? bobbers[static_cast<std::size_t>(bobberId)] : nullptr;
  }
  SetRod(rod);
  SetBobber(bobber);

  if (auto* s = slides.get())
    slidesEnded_ = s->EndSlides.ConnectScoped(this, &GameController::OnEndSlides);
  if (auto* t = touchs.get()) {
    // The index is only a storage slot for the connection. The id to be judged is chosen in each
    // handler, and for a downward swipe it is 4, not 3.
    swipes_[0] = t->MoveLeft.ConnectScoped(this, &GameController::OnMoveLeft);
    swipes_[1] = t->MoveRight.ConnectScoped(this, &GameController::OnMoveRight);
    swipes_[2] = t->MoveUp.ConnectScoped(this, &GameController::OnMoveUp);
    swipes_[3] = t->MoveDown.ConnectScoped(this, &GameController::OnMoveDown);
  }
  // Connected before StartTimer runs below, so the end of the time cannot be missed.
  if (auto* t = timer.get()) timeEnd_ = t->TimeEnd.ConnectScoped(this, &GameController::EndGame);

  // The names are drawn before either table is given playerNames.
  SetRandomPlayersNames();

  if (auto* menu = gameMenu.get()) menu->SetActiveFreeInterface(isFreeFishing);
  if (isFreeFishing) {
    if (auto* t = timer.get()) t->DeactivateTimer();
    if (auto* table = playerTableFree.get()) table->SetNames(playerNames);
  } else {
    if (auto* table = playerTableCompetition.get()) table->SetNames(playerNames);
    if (auto* t = timer.get()) t->StartTimer();
    if (auto* b = bots.get()) {
      // The table, level and location go in before StartBots, which takes no arguments. Without a
      // profile the level and location fields keep their own values.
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
  // If another controller has already taken the instance over, it must stay registered when this
  // one goes.
  if (insctance.get() == this) insctance.reset();
}

void GameController::ShowAdd() {
  if (auto* ads = TarnAds_Show::Instance.get()) ads->ShowNow();
}

void GameController::SetRandomPlayersNames() {
  // Starts at 1 because [0] is the player's own name.
  for (std::size_t j = 1; j < playerNames.size(); ++j) {
    if (possiblePlayerNames.empty()) {
      engine().log().Warning("Not enough rival names; the rest keep the scene's names");
      return;
    }
    // k must stay below the pool's size, so this relies on Range leaving out its upper bound.
    const int k = engine().random().Range(0, static_cast<int>(possiblePlayerNames.size()));
    playerNames[j] = possiblePlayerNames[static_cast<std::size_t>(k)];
    // Removing the drawn entry keeps two rivals from sharing it. Five contestants use four
    // entries, so a pool of ten is left with six.
    possiblePlayerNames.erase(possiblePlayerNames.begin() + k);
  }
}

void GameController::SetRod(engine::Ref<engine::GameObject> rodObject) {
  engine::GameObject* r = rodObject.get();
  if (!r) return;
  PlayerController* rig = player.get();
  engine::Transform* anchor = r->transform().Find("LineAnchor");
  if (auto* place = rodPlace.get()) r->transform().SetParent(&place->transform());
  // Local values are relative to the parent, so they are reset after SetParent to seat the rod
  // exactly on rodPlace. The quaternion takes w first, which makes this one the identity rotation.
  r->transform().localPosition = glm::vec3(0.f);
  r->transform().localRotation = glm::quat(1.f, 0.f, 0.f, 0.f);
  if (rig) {
    // A rod without a LineAnchor child is still mounted, but the rig keeps its previous
    // AnchorOnRod.
    if (anchor) rig->AnchorOnRod = &anchor->gameObject();
    rig->rodTransform = rodObject;
    rig->rod = rodObject;
  }
}

void GameController::SetBobber(engine::Ref<engine::GameObject> bobberObject) {
  PlayerController* rig = player.get();
  if (!rig || !bobberObject) return;
  // The rig's three fields all refer to the same object; its anchor and transform are reached
  // through it.
  rig->AnchorOnBobber = bobberObject;
  rig->bobberTransform = bobberObject;
  rig->bobber = bobberObject;
}

PlayerData* GameController::Profile() const {
  // Data is filled in Start; until then, or if no profile existed at that moment, the current
  // instance is used. The result can still be null, so callers test it.
  if (PlayerData* data = Data.get()) return data;
  return PlayerData::instance.get();
}

Location* GameController::CurrentLocation() const {
  PlayerData* data = Profile();
  if (!data) return nullptr;
  const int id = ClampedIndex(engine(), data->locationInfos, data->selectLocationId, "location");
  // Points into the profile's own vector, so changes through it reach the profile. Fetch it anew
  // for each use: a change to the vector's size can leave an old pointer dangling.
  return id >= 0 ? &data->locationInfos[static_cast<std::size_t>(id)] : nullptr;
}

void GameController::ShowMessage(std::string_view key) {
  if (auto* holder = poppupController.get())
    if (auto* box = holder->poppup.get()) box->Show(Localized(key));
}

void GameController::PauseGame() {
  // This class only sets the pause and has no call that lifts it.
  if (auto* scale = TimeScaleController::instance.get()) scale->SetPause(true);
}

const char* GameController::CastState() const {
  // The order matters: isCast is still true during a fight, so the fight is tested first.
  // reelingIn_ stays set after a fight until the next EndCasting, so it counts only while isCast
  // holds.
  if (isFishPeck) return "Fight";
  if (isCast) return reelingIn_ ? "Reeling" : "Cast";
  return aiming_ ? "Aiming" : "Ready";
}

std::optional<nlohmann::json> GameController::DescribeState() const {
  nlohmann::json awaited = nullptr;
  if (swipeShowNow) {
    // -1 means the hint display has not named a side. Then a final hint gives "up", a drift of -1
    // gives "left", 1 gives "right" and 0 gives "side".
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
  // After a line limit ends a fight, SetTension puts the tension back to startTensionValue, so a
  // lost line reads 0.5 by default here, not 0 or 1. swipeAwaited is null while no hint is up, and
  // fishId is -1 until a fish is drawn.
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
