#pragma once
// The computer rivals of a tournament: each lands a simulated fish every 12-15 s, drawn from
// the catch-chance row of the match's difficulty, and adds it to the score table.

#include <vector>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class FishData;
class PlayerTableController;

class BotController : public engine::Component {
 public:
  void Awake() override;

  // Call after playerTable and the level and location fields are set. A second call only
  // recomputes the difficulty: the rivals already fishing keep their one routine.
  void StartBots();
  engine::Routine BotSteps();

  // The chance row for a level of a location; counts below 1 count as 1, the row is clamped
  // to 0..11.
  static int Difficulty(int curLevel, int countLevels, int curLocation, int countLocations);

  int botCount = 4;
  engine::Ref<PlayerTableController> playerTable;
  float chanceToError = 0.1f;  // a catch attempt that yields nothing
  int curLevel = 0;
  int countLevels = 0;
  int curLocation = 0;
  int countLocations = 0;
  int difficult = 0;                                             // chance row 0..11
  std::vector<float> fishChances = std::vector<float>(20, 0.f);  // by catalog fish
  float curWeight = 0.f;
  float deltaWeight = 0.f;
  std::vector<int> nextStepTimes;  // seconds to each rival's next attempt, on Awake
  int timeBetweenStep = 13;

 private:
  FishData* Catalog() const;
  int NextStepTime();
  // One rival's catch attempt, once its wait is over.
  void TryCatch(int rival);
  // Scene data may change botCount after Awake: every rival needs a wait of its own.
  void FitStepTimesToBotCount();

  engine::RoutineHandle steps_;
};
