#include "game/match/PlayerController.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"

void PlayerController::ZeroPosibleFish() {
  randomListInt = {};
  randomList = {};
}

void PlayerController::AddPosibleFish(int i) {
  if (std::find(randomListInt.begin(), randomListInt.end(), i) == randomListInt.end()) randomListInt.push_back(i);
}

bool PlayerController::GetIsHavePosibleFish() const { return !randomList.empty() || !randomListInt.empty(); }

int PlayerController::GetRandomPosibleFishId() {
  engine().log().Info("randomListInt.Count " + std::to_string(randomListInt.size()));
  if (randomListInt.empty()) return -1;
  const int k = engine().random().Range(0, static_cast<int>(randomListInt.size()));
  return randomListInt[static_cast<std::size_t>(k)];
}
