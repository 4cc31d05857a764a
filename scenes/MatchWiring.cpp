#include "scenes/MatchWiring.h"

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/match/audio/AudioController.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/FishController.h"
#include "game/match/fight/StartFishingSliderController.h"
#include "game/match/fight/Swipes.h"
#include "game/match/fight/TouchController.h"
#include "game/match/hud/GameMenuController.h"
#include "game/match/hud/SellFishPoppup.h"
#include "game/match/rig/BobbersController.h"
#include "game/match/rig/PlayerController.h"

namespace scenes {

namespace {

using MatchRef = engine::Ref<GameController>;

bool SwipeAwaited(const MatchRef& m) { return m && m->swipeShowNow; }

}  // namespace

void MatchWiring::Wire(TouchController& touch, GameController& match) {
  touch.isSwipeAwaited = [m = MatchRef(&match)] { return SwipeAwaited(m); };
}

void MatchWiring::Wire(StartFishingSliderController& casting, GameController& match) {
  casting.endCasting = [m = MatchRef(&match)](bool isNiceCasting) {
    if (m) m->EndCasting(isNiceCasting);
  };
  casting.showPerfectThrowText = [m = MatchRef(&match)] {
    if (GameMenuController* hud = m ? m->gameMenu.get() : nullptr) hud->ShowPerfectThrowText();
  };
}

void MatchWiring::Wire(Swipes& hints, GameController& match) {
  hints.isAnswerAwaited = [m = MatchRef(&match)] { return SwipeAwaited(m); };
  hints.isFinalHint = [m = MatchRef(&match)] { return m && m->endSwipe; };
  hints.stopShowSwipe = [m = MatchRef(&match)](bool isRightSwipe) {
    if (GameMenuController* hud = m ? m->gameMenu.get() : nullptr) hud->StopShowSwipe(isRightSwipe);
  };
  hints.stopFishing = [m = MatchRef(&match)](bool result) {
    if (m) m->StopFishing(result);
  };
}

void MatchWiring::Wire(GameMenuController& hud, GameController& match) {
  hud.isSwipeAwaited = [m = MatchRef(&match)] { return SwipeAwaited(m); };
  // Where the bobber is now: during a side hint it drifts sideways.
  hud.splashBobber = [m = MatchRef(&match)] {
    const PlayerController* rig = m ? m->player.get() : nullptr;
    BobbersController* effects = rig ? rig->bobberController.get() : nullptr;
    const engine::GameObject* bobber = rig ? rig->bobberTransform.get() : nullptr;
    if (effects && bobber) effects->Emit(bobber->transform().position());
  };
  hud.judgeSwipe = [m = MatchRef(&match)](bool isRightSwipe) {
    if (m) m->StopShowSwipe(isRightSwipe);
  };
}

void MatchWiring::Wire(PlayerController& rig, GameController& match) {
  rig.isFishHooked = [m = MatchRef(&match)] { return m && m->isFishPeck; };
  rig.swipeSide = [m = MatchRef(&match)] {
    const GameMenuController* hud = m ? m->gameMenu.get() : nullptr;
    return hud ? hud->swipeTurn : 0;
  };
  rig.bobberBackOnRod = [m = MatchRef(&match)] {
    if (m) m->isCast = false;
  };
  rig.fishingButtonText = [m = MatchRef(&match)]() -> engine::ui::Text* {
    const GameMenuController* hud = m ? m->gameMenu.get() : nullptr;
    return hud ? hud->fishingButtonText.get() : nullptr;
  };
}

void MatchWiring::Wire(SellFishPoppup& offer, GameController& match) {
  offer.landedFishId = [m = MatchRef(&match), &offer] { return m ? m->fishId : offer.fishID; };
}

void MatchWiring::Wire(AudioController& audio, GameController& match) {
  audio.greatFishCaught = [m = MatchRef(&match)]() -> engine::Event<>* {
    return m ? &m->OnRareFishCatched : nullptr;
  };
}

void MatchWiring::WireScene(GameController& match, AudioController* audio, SellFishPoppup* offer) {
  if (TouchController* touch = match.touchs.get()) Wire(*touch, match);
  if (StartFishingSliderController* casting = match.startFishingSlider.get()) Wire(*casting, match);
  if (GameMenuController* hud = match.gameMenu.get()) {
    Wire(*hud, match);
    if (Swipes* hints = hud->swipes.get()) Wire(*hints, match);
  }
  if (PlayerController* rig = match.player.get()) Wire(*rig, match);
  // The fish tires with the swipes of the match's own touch layer.
  if (FishController* fish = match.fishController.get()) fish->touchs = match.touchs;
  if (offer) Wire(*offer, match);
  if (audio) Wire(*audio, match);
}

}  // namespace scenes
