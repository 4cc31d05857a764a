#pragma once
// The fight shown to the player around the match's own HUD: the reveal of a landed fish, the
// tension chart after a lost fish (under the loss message) and of the last landed fish (on
// the sale offer), and the fishing button's label through every phase. Built onto the HUD
// that GameHud::Build made, and wired to the match.

namespace engine {
class Engine;
}

class GameController;

namespace scenes {

struct GameHud;

void BuildFightShow(engine::Engine& engine, const GameHud& hud, GameController& match);

}  // namespace scenes
