#pragma once
// How the match's children answer to it. The controller drives them through the references the
// game scene sets; what a child needs back (a flag to read, an operation of the controller or
// the HUD to call) is a callback set here, so that no child names the controller or the HUD.
// Each callback holds a weak handle and reads the match when it is called: a child wired early
// sees references that the match receives afterwards, and one that outlives the match finds
// nothing and does nothing.
//
// Tests wire the children they build the same way, or set the callbacks to fakes of their own.

class AudioController;
class FishController;
class GameController;
class GameMenuController;
class PlayerController;
class SellFishPoppup;
class StartFishingSliderController;
class Swipes;
class TouchController;

namespace scenes {

class MatchWiring {
 public:
  static void Wire(TouchController& touch, GameController& match);
  static void Wire(StartFishingSliderController& casting, GameController& match);
  // The hints answer to the match's HUD (its StopShowSwipe), whichever HUD the match has then.
  static void Wire(Swipes& hints, GameController& match);
  static void Wire(GameMenuController& hud, GameController& match);
  static void Wire(PlayerController& rig, GameController& match);
  static void Wire(SellFishPoppup& offer, GameController& match);
  static void Wire(AudioController& audio, GameController& match);

  // Every child of a built game scene: those the match holds, the HUD's hints, and the scene's
  // sound and sale offer, which the match does not hold.
  static void WireScene(GameController& match, AudioController* audio, SellFishPoppup* offer);
};

}  // namespace scenes
