#pragma once
// Where the achievement kinds find their events: the live match controller of the game scene
// and the live profile. A controller of another engine, or one whose scene is gone, is not live.

#include "engine/core/Event.h"
#include "game/achievements/Achievement.h"

class GameController;
class PlayerData;

namespace engine {
class Engine;
}

namespace achievement_emitters {

AchievementEmitter Match(engine::Engine& engine, engine::Event<> GameController::*event);
AchievementEmitter Profile(engine::Engine& engine, engine::Event<> PlayerData::*event);
// The live menu's location list, raised whenever it finds the last location open.
AchievementEmitter AllLocationsOpen(engine::Engine& engine);

// The live profile of the current run, for the kinds' conditions; null when there is none.
const PlayerData* LiveProfile();

}  // namespace achievement_emitters
