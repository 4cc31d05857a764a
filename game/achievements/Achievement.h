#pragma once
// An achievement of the achievements data asset. For now it carries what the profile saves
// and what the asset sets; the counting kinds derive from it.

#include <string>

class Achievement {
 public:
  // The part of an achievement that is saved with the profile.
  class AchievementSaveData {
   public:
    AchievementSaveData() = default;
    AchievementSaveData(bool completed_, int value_, bool giveRewardToPlayer_)
        : completed(completed_), value(value_), giveRewardToPlayer(giveRewardToPlayer_) {}

    bool Completed() const { return completed; }
    void SetCompleted(bool v) { completed = v; }
    int Value() const { return value; }
    void SetValue(int v) { value = v; }
    bool GiveRewardToPlayer() const { return giveRewardToPlayer; }
    void SetGiveRewardToPlayer(bool v) { giveRewardToPlayer = v; }

    bool completed = false;           // the counter reached the required count
    int value = 0;                    // the counter
    bool giveRewardToPlayer = false;  // earned and not yet claimed
  };

  virtual ~Achievement() = default;

  int RequireActionCount() const { return requireActionCount; }

  std::string localizationKeyName;  // title key
  int rewardMoney = 0;              // paid when the player claims it
  AchievementSaveData info;
  int requireActionCount = 0;       // counted events needed
};
