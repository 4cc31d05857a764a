#pragma once
// The player's settings inside a match: the fight's assists on the match controller, and the
// settings rows opened from the pause panel ("HUD/PausePanel/Box/SettingsButton") on a canvas
// of their own ("MatchSettings/Panel"), so the left-handed mirror of the HUD leaves them be.
// A change applies at once: the assists from the next frame, the left-handed layout mirrors
// the HUD as the switch flips.

namespace engine {
class Engine;
}

class GameController;

namespace scenes {

struct GameHud;

void BuildMatchSettings(engine::Engine& engine, GameController& match, const GameHud& hud);

}  // namespace scenes
