#pragma once
// Achievements next to the emitters they count: a live profile and, when a test asks for one,
// a live match controller whose events the test raises by hand (nothing is stepped, so the
// controller never starts a match of its own).

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/achievements/AchievementsData.h"
#include "game/match/controller/GameController.h"
#include "game/profile/PlayerData.h"

namespace achievements_test {

inline engine::Engine::Options DataOptions() {
  engine::Engine::Options o;
  o.dataDir = FISHING_DATA_DIR;
  return o;
}

struct Tracked {
  Tracked() : e(DataOptions()) {
    profile = e.CreateGameObject("PlayerData")->AddComponent<PlayerData>();
    profile->achievementsData = std::make_shared<AchievementsData>();
  }

  GameController& StartMatch() {
    match = e.CreateGameObject("GameController")->AddComponent<GameController>();
    return *match;
  }

  // An achievement of kind K in the profile's list, with the required count given.
  template <class K>
  K& Add(int requireActionCount) {
    auto made = std::make_shared<K>();
    made->requireActionCount = requireActionCount;
    made->rewardMoney = 100;
    profile->achievementsData->achievements.push_back(made);
    return *made;
  }

  void Listen() { profile->achievementsData->ListenAchievementChanges(e); }
  void Unlisten() { profile->achievementsData->UnlistenAchievementChanges(e); }

  engine::Engine e;
  PlayerData* profile = nullptr;
  GameController* match = nullptr;
};

}  // namespace achievements_test
