#pragma once
// The two mini-games on the game scene's HUD and the launcher that offers them:
//
//   MiniGameHud::Build(engine, hud, arrows, slides, look);
//
// - "HUD/ArrowStrip": the rhythm strip across the middle, its grade zones marked about the
//   centre, the arrows sliding in from the right; its title and hint above it;
// - "HUD/CatchBar": the catch slider's panel, nine zones under a sweeping handle, and
//   "HUD/CatchBar/CatchButton" below it;
// - "HUD/MiniGames/Launcher": in free fishing while no cast is out, a tab on the left
//   ("Launcher/Tab") that opens a small panel with "Launcher/Panel/ArrowsButton",
//   "Launcher/Panel/SlidesButton" and "Launcher/Panel/CloseButton".
// The grade texts float up over the strip and the bar. The launcher, the input routing
// (keys, swipes, Space) and the fishing button's hiding during a game live on
// "HUD/MiniGames".

namespace engine {
class Component;
class Engine;
}  // namespace engine

class ArrowController;
class SliderController;

namespace scenes {

struct GameHud;

class MiniGameHud {
 public:
  static void Build(engine::Engine& engine, const GameHud& hud, ArrowController& arrows,
                    SliderController& slides, engine::Component* look);
};

}  // namespace scenes
