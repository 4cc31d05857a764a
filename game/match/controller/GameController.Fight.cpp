// The fight: every frame's tension, reeling and line, the fish's side runs and the swipe hints.

#include "game/match/controller/GameController.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/match/audio/AudioController.h"
#include "game/match/controller/GameController.Helpers.h"
#include "game/match/fight/FishController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/rig/PlayerController.h"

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
  tensionTimeline.Record(dt, tension(), minGoodTendion, maxGoodTension);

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

void GameController::OnFishingButtonDown() { isFishingButtonDown = true; }
void GameController::OnFishingButtonUp() { isFishingButtonDown = false; }

void GameController::ZeroSwipes() { endSwipe = false; }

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
