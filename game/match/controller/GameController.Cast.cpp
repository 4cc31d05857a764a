// Cast and bite: the fishing button's throw, the casting slider's answer and the fish taking
// the bait (or the empty water that ends a cast).

#include "game/match/controller/GameController.h"

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "game/match/audio/AudioController.h"
#include "game/match/controller/GameController.Helpers.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/fight/FishController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/rig/PlayerController.h"
#include "game/settings/GameSettings.h"

using match_controller::Localized;
using match_controller::SetText;

void GameController::OnFishingButtonClick() {
  PlayerController* rig = player.get();
  if (rig && !rig->isFishing && rig->isBobberInRod && !isCast) Casting();
}

void GameController::CheckIsCanFish() {
  PlayerController* rig = player.get();
  if (rig && rig->GetIsHavePosibleFish()) return;
  engine().log().Info("Stop");
  StopFishing(false);
  if (auto* a = arrows.get()) a->DeactiveSpawnArrow();
  if (auto* menu = gameMenu.get()) menu->ShowPoppupInfo(0);
}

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
  tensionTimeline.Clear();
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
