/*
 * Listens to the profile's money event and lets it count by the earned total, not by the current
 * balance.
 */
#include "game/achievements/CountOfEarnedMoneyAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/profile/PlayerData.h"

AchievementEmitter CountOfEarnedMoneyAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Profile(engine, &PlayerData::OnAddMoney);
}

bool CountOfEarnedMoneyAchievement::Counts() const {
  const PlayerData* profile = achievement_emitters::LiveProfile();
  // Inclusive: with moneyCount 500, a total of 499 fails and 500 passes.
  return profile && moneyCount <= static_cast<float>(profile->earnedGoldForAchievement);
}
