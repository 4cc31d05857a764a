#pragma once
// The preference-store keys of the player profile. Stored saves depend on every spelling
// here, including the odd ones ("selectedReelID", "countOfGreatFishs"); never rename them.
// List keys are the prefix, the element's index in decimal and, for records, the field name.
// They are listed in the order the profile loads them.

#include <string>

namespace ProfileKeys {

inline constexpr const char* kMoney = "money";
inline constexpr const char* kSelectedLevelId = "selectedLevelId";
inline constexpr const char* kSelectedRodId = "selectedRodId";
inline constexpr const char* kSelectedLineId = "selectedLineId";
inline constexpr const char* kSelectedHookId = "selectedHookId";
inline constexpr const char* kSelectedBobberId = "selectedBobberId";
inline constexpr const char* kSelectedFakeBobberId = "selectedFakeBobberId";
inline constexpr const char* kSelectedReelID = "selectedReelID";
inline constexpr const char* kSelectedBaitID = "selectedBaitID";
inline constexpr const char* kMaxLevel = "maxLevel";
inline std::string RodsBought(int i) { return "rodsBought" + std::to_string(i); }
inline std::string BobbersBought(int i) { return "bobbersBought" + std::to_string(i); }
inline std::string LinesBought(int i) { return "linesBought" + std::to_string(i); }
inline std::string HooksBought(int i) { return "hooksBought" + std::to_string(i); }
inline constexpr const char* kTutorialShow = "tutorialShow";
inline constexpr const char* kSelectLocationId = "selectLocationId";
inline std::string LocationMaxLevel(int i) {
  return "locationInfos" + std::to_string(i) + "maxLevel";
}
inline std::string LocationGreatFishs(int i) {
  return "locationInfos" + std::to_string(i) + "countOfGreatFishs";
}
inline constexpr const char* kPlayerExp = "playerExp";
inline constexpr const char* kPlayerLevel = "playerLevel";
inline constexpr const char* kEarnedGoldForAchievement = "earnedGoldForAchievement";
inline constexpr const char* kSpendedGoldForAchievement = "spendedGoldForAchievement";
inline std::string AchievementCompleted(int i) {
  return "achievementsData.achievements" + std::to_string(i) + "Completed";
}
inline std::string AchievementValue(int i) {
  return "achievementsData.achievements" + std::to_string(i) + "Value";
}
inline std::string AchievementGiveReward(int i) {
  return "achievementsData.achievements" + std::to_string(i) + "GiveRewardToPlayer";
}

// Written by the match after a species' first landing, read by the fish catalog.
inline std::string FishCatched(const std::string& speciesName) { return speciesName + "isCatched"; }

}  // namespace ProfileKeys
