/*
 * Shares the money event with the earnings kind, but tests the spent total instead.
 */
#include "game/achievements/CountOfSpendedMoneyAchievement.h"

#include "game/achievements/AchievementEmitters.h"
#include "game/profile/PlayerData.h"

AchievementEmitter CountOfSpendedMoneyAchievement::FindEmitter(engine::Engine& engine) const {
  return achievement_emitters::Profile(engine, &PlayerData::OnAddMoney);
}

bool CountOfSpendedMoneyAchievement::Counts() const {
  const PlayerData* profile = achievement_emitters::LiveProfile();
  // Inclusive: with moneyCount 300, a total of 299 fails and 300 passes.
  return profile && profile->spendedGoldForAchievement >= moneyCount;
}
