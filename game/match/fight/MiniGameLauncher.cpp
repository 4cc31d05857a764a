/*
 * Shows the launcher each frame according to CanStart and runs one mini-game at a time. A Play
 * method checks CanStart again, lets Begin hide the competing controls, then starts its game. Both
 * games' end events lead to OnEnd, which puts back what Begin recorded.
 */
#include "game/match/fight/MiniGameLauncher.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/match/fight/ArrowController.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/SliderController.h"
#include "game/match/fight/StartFishingSliderController.h"

void MiniGameLauncher::Awake() {
  if (auto* a = arrows.get())
    arrowsEnded_ = a->EndArrows.ConnectScoped(this, &MiniGameLauncher::OnEnd);
  if (auto* s = slides.get())
    slidesEnded_ = s->EndSlides.ConnectScoped(this, &MiniGameLauncher::OnEnd);
}

bool MiniGameLauncher::CanStart() const {
  if (playing_ || engine().clock().timeScale() <= 0.f) return false;
  const GameController* match = GameController::insctance.get();
  if (!match || match->isCast || (freeFishingOnly && !match->isFreeFishing)) return false;
  const StartFishingSliderController* casting = match->startFishingSlider.get();
  return !(casting && casting->isShown());
}

void MiniGameLauncher::Update() { SetActive(launcherGO, CanStart()); }

void MiniGameLauncher::Begin() {
  // From here CanStart is false, so Update keeps the launcher hidden until OnEnd.
  playing_ = true;
  SetActive(launcherGO, false);
  wasShown_.clear();
  for (const auto& o : hiddenWhilePlaying) {
    // One entry per object, false for an empty reference too, so that the indices of both lists
    // stay paired.
    wasShown_.push_back(o && o->activeSelf());
    SetActive(o, false);
  }
}

void MiniGameLauncher::PlayArrows() {
  ArrowController* game = arrows.get();
  if (!game || !CanStart()) return;
  Begin();
  SetActive(arrowsIntroGO, true);
  game->StartSpawn();
}

void MiniGameLauncher::PlaySlides() {
  SliderController* game = slides.get();
  if (!game || !CanStart()) return;
  Begin();
  game->SpawnSlides();
}

void MiniGameLauncher::OnEnd() {
  // An end event from a game not started through Begin is ignored, as it would replay the
  // visibility saved for an earlier game.
  if (!playing_) return;
  playing_ = false;
  SetActive(arrowsIntroGO, false);
  for (std::size_t i = 0; i < hiddenWhilePlaying.size() && i < wasShown_.size(); ++i)
    if (wasShown_[i]) SetActive(hiddenWhilePlaying[i], true);
}

std::optional<nlohmann::json> MiniGameLauncher::DescribeState() const {
  return nlohmann::json{{"offered", CanStart()}, {"playing", playing_}};
}
