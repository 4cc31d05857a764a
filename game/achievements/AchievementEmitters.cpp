/*
 * Each lookup first finds the live owner for the given engine, then pairs it with the address of
 * an event inside it. When the owner is missing, the result is an empty emitter, so callers have
 * to cope with one.
 */
#include "game/achievements/AchievementEmitters.h"

#include "engine/core/Engine.h"
#include "game/foundation/LiveInstance.h"
#include "game/match/controller/GameController.h"
#include "game/menu/LocationMenu.h"
#include "game/menu/MenuController.h"
#include "game/profile/PlayerData.h"

namespace achievement_emitters {

AchievementEmitter Match(engine::Engine& engine, engine::Event<> GameController::*event) {
  GameController* match = Tarn::Utils::LiveInstance(GameController::insctance, engine);
  // Has to precede the member access below: applying a member pointer to null is undefined.
  if (!match) return {};
  return {match, &(match->*event)};
}

AchievementEmitter Profile(engine::Engine& engine, engine::Event<> PlayerData::*event) {
  PlayerData* profile = Tarn::Utils::LiveInstance(PlayerData::instance, engine);
  if (!profile) return {};
  return {profile, &(profile->*event)};
}

AchievementEmitter AllLocationsOpen(engine::Engine& engine) {
  MenuController* menu = Tarn::Utils::LiveInstance(MenuController::instance, engine);
  // The menu can be live without a location list.
  LocationMenu* locations = menu ? menu->locationMenu.get() : nullptr;
  if (!locations) return {};
  return {locations, &locations->OnAllLocationsOpen};
}

const PlayerData* LiveProfile() { return PlayerData::instance.get(); }

}  // namespace achievement_emitters
