#pragma once
// Where the publisher's activity reports a rewarded video watched to the end: it sends
// "RewardCallBack" to the object "Vesta_RewardManager", which runs the reward that is waiting.
// Made on the first rewarded request and kept for the rest of the run.
//
// The waiting reward is static, as one request replaces another wherever it came from; the
// registered receiver drops it when it goes, so a reward never reaches into a finished run.

#include <functional>

#include "engine/core/Engine.h"
#include "game/foundation/SingletonPersistant.h"

class VestaRewardManager : public Tarn::Utils::SingletonPersistant<VestaRewardManager> {
 public:
  inline static std::function<void()> rewardAction;  // the pending reward; empty when none

  // The registered receiver of engine, made (and set up) when there is none.
  static VestaRewardManager& Ensure(engine::Engine& engine);

  void Awake() override;
  // The set-up step: the receiver's fixed name, a zeroed transform, a line in the log.
  void Reset();

  // The message from the activity: runs the pending reward once.
  void RewardCallBack();

 protected:
  void GameDestroy() override;
};
