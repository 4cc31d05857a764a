#include "game/profile/PlayerData.h"

#include <algorithm>
#include <climits>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "game/profile/ProfileKeys.h"
#include "game/foundation/ClaimInstance.h"

engine::Ref<PlayerData> PlayerData::instance;

namespace {

// Money and experience totals grow for the life of a save; they stop at the int range
// instead of wrapping into nonsense.
int SaturatingAdd(int a, long long b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

// A selection outside its catalog adds nothing instead of reading past the list.
template <class Item>
float ModificatorOf(const std::vector<Item>& items, int id) {
  if (id < 0 || static_cast<std::size_t>(id) >= items.size()) return 0.f;
  return items[static_cast<std::size_t>(id)].modificator;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation.

void PlayerData::Awake() { Create(); }

void PlayerData::StartFunc() { Create(); }

void PlayerData::Create() {
  if (created_) return;
  created_ = true;
  Initialize();
  if (Tarn::Utils::ClaimInstanceOnce(instance, *this, true) == Tarn::Utils::Claim::Taken)
    LoadData();
}

void PlayerData::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

// A phone kills a paused app without a quit: the pause is the last save point it gets.
void PlayerData::OnApplicationPause(bool paused) {
  if (paused && instance.get() == this) SaveData();
}

void PlayerData::OnApplicationQuit() {
  if (instance.get() == this) SaveData();
}

// ---------------------------------------------------------------------------------------------
// Money and experience.

int PlayerData::gold() {
  _gold = engine().prefs().GetInt(ProfileKeys::kMoney, 0);
  return _gold;
}

void PlayerData::SetGold(int value) {
  _gold = value;
  engine().prefs().SetInt(ProfileKeys::kMoney, value);
  engine().prefs().Save();
}

void PlayerData::AddGold(int value) {
  if (value > 0) earnedGoldForAchievement = SaturatingAdd(earnedGoldForAchievement, value);
  else if (value < 0)
    spendedGoldForAchievement =
        SaturatingAdd(spendedGoldForAchievement, -static_cast<long long>(value));
  _gold = SaturatingAdd(gold(), value);
  engine().prefs().SetInt(ProfileKeys::kMoney, _gold);
  SaveProgress();
  OnAddMoney();
}

void PlayerData::AddExp(int value) {
  if (playerLevel >= playerMaxLevel) return;
  playerExp = SaturatingAdd(playerExp, value);
  const int threshold = GetExpToNextLevel();
  const bool levelUp = playerExp > threshold;
  if (levelUp) {
    playerLevel += 1;
    playerExp = SaturatingAdd(playerExp, -static_cast<long long>(threshold));
  }
  SaveProgress();
  if (levelUp) OnAddLevel();
}

void PlayerData::AddOneLevel() {
  playerLevel = SaturatingAdd(playerLevel, 1);
  SaveProgress();
  OnAddLevel();
}

// Money, its two totals, experience and level reach the disk together, in one transaction:
// a crash between two of them would leave a save the player never saw (money ahead of the
// "earn N gold" counter, for good). Only the values that changed are written.
void PlayerData::SaveProgress() {
  WriteProgress();
  engine().prefs().Save();
}

void PlayerData::WriteProgress() {
  auto& prefs = engine().prefs();
  using namespace ProfileKeys;
  prefs.SetInt(kPlayerLevel, playerLevel);
  prefs.SetInt(kPlayerExp, playerExp);
  prefs.SetInt(kEarnedGoldForAchievement, earnedGoldForAchievement);
  prefs.SetInt(kSpendedGoldForAchievement, spendedGoldForAchievement);
}

int PlayerData::GetExpToNextLevel() const {
  // The stored level is used as it is, so a damaged save can hold any int here.
  return SaturatingAdd(playerStartLevelExpCount, static_cast<long long>(playerStepLevelExpCount) *
                                                     (static_cast<long long>(playerLevel) - 1));
}

void PlayerData::WeightModificator() {
  weightModificator = 1.f + ModificatorOf(rods, selectedRodId) +
                      ModificatorOf(lines, selectedLineId) + ModificatorOf(hooks, selectedHookId) +
                      ModificatorOf(bobbers, selectedBobberId) +
                      ModificatorOf(reels, selectedReelID) + ModificatorOf(baits, selectedBaitID);
}

// ---------------------------------------------------------------------------------------------
// The store.

void PlayerData::SaveData() {
  auto& prefs = engine().prefs();
  using namespace ProfileKeys;
  prefs.SetInt(kSelectedLevelId, selectedLevelId);
  prefs.SetInt(kSelectedRodId, selectedRodId);
  prefs.SetInt(kSelectedLineId, selectedLineId);
  prefs.SetInt(kSelectedHookId, selectedHookId);
  prefs.SetInt(kSelectedBobberId, selectedBobberId);
  prefs.SetInt(kSelectedFakeBobberId, selectedFakeBobberId);
  prefs.SetInt(kSelectedReelID, selectedReelID);
  prefs.SetInt(kSelectedBaitID, selectedBaitID);
  prefs.SetInt(kMaxLevel, maxLevel);
  for (std::size_t i = 0; i < rods.size(); ++i)
    prefs.SetInt(RodsBought(static_cast<int>(i)), rods[i].bought ? 1 : 0);
  for (std::size_t i = 0; i < bobbers.size(); ++i)
    prefs.SetInt(BobbersBought(static_cast<int>(i)), bobbers[i].bought ? 1 : 0);
  for (std::size_t i = 0; i < lines.size(); ++i)
    prefs.SetInt(LinesBought(static_cast<int>(i)), lines[i].bought ? 1 : 0);
  for (std::size_t i = 0; i < hooks.size(); ++i)
    prefs.SetInt(HooksBought(static_cast<int>(i)), hooks[i].bought ? 1 : 0);
  prefs.SetInt(kTutorialShow, tutorialShow ? 1 : 0);
  prefs.SetInt(kSelectLocationId, selectLocationId);
  for (std::size_t i = 0; i < locationInfos.size(); ++i) {
    prefs.SetInt(LocationMaxLevel(static_cast<int>(i)), locationInfos[i].maxLevel);
    prefs.SetInt(LocationGreatFishs(static_cast<int>(i)), locationInfos[i].countOfGreatFishs);
  }
  WriteProgress();
  if (achievementsData) {
    const auto& list = achievementsData->achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      const auto& info = list[i]->info;
      prefs.SetInt(AchievementCompleted(static_cast<int>(i)), info.completed ? 1 : 0);
      prefs.SetInt(AchievementValue(static_cast<int>(i)), info.value);
      prefs.SetInt(AchievementGiveReward(static_cast<int>(i)), info.giveRewardToPlayer ? 1 : 0);
    }
  }
  prefs.Save();
}

void PlayerData::LoadData() {
  engine().log().Info("Load data");
  auto& prefs = engine().prefs();
  // Only a store without any of the profile's keys is a first run: a save that lost "money"
  // alone still holds levels, tackle and achievements that a first run would overwrite.
  const std::vector<std::string> keys = PersistedKeys();
  if (std::none_of(keys.begin(), keys.end(),
                   [&](const std::string& key) { return prefs.HasKey(key); })) {
    firstRun = true;
    LoadDefault();
    return;
  }
  using namespace ProfileKeys;
  if (!prefs.HasKey(kMoney))
    engine().log().Warning(
        "Profile: the save holds the profile but no 'money'; the money starts at 0");
  // A key that is missing keeps the value the profile already holds (its first-run value):
  // a save made before the first SaveData() holds only "money", and reading its absent
  // "playerLevel" as 0 would leave the player below level 1.
  auto readInt = [&](const std::string& key, int& field) { field = prefs.GetInt(key, field); };
  auto readBool = [&](const std::string& key, bool& field) {
    field = prefs.GetInt(key, field ? 1 : 0) == 1;
  };

  readInt(kSelectedLevelId, selectedLevelId);
  readInt(kSelectedRodId, selectedRodId);
  readInt(kSelectedLineId, selectedLineId);
  readInt(kSelectedHookId, selectedHookId);
  readInt(kSelectedBobberId, selectedBobberId);
  readInt(kSelectedFakeBobberId, selectedFakeBobberId);
  readInt(kSelectedReelID, selectedReelID);
  readInt(kSelectedBaitID, selectedBaitID);
  readInt(kMaxLevel, maxLevel);
  for (std::size_t i = 0; i < rods.size(); ++i)
    readBool(RodsBought(static_cast<int>(i)), rods[i].bought);
  for (std::size_t i = 0; i < bobbers.size(); ++i)
    readBool(BobbersBought(static_cast<int>(i)), bobbers[i].bought);
  for (std::size_t i = 0; i < lines.size(); ++i)
    readBool(LinesBought(static_cast<int>(i)), lines[i].bought);
  for (std::size_t i = 0; i < hooks.size(); ++i)
    readBool(HooksBought(static_cast<int>(i)), hooks[i].bought);
  readBool(kTutorialShow, tutorialShow);
  readInt(kSelectLocationId, selectLocationId);
  for (std::size_t i = 0; i < locationInfos.size(); ++i) {
    readInt(LocationMaxLevel(static_cast<int>(i)), locationInfos[i].maxLevel);
    readInt(LocationGreatFishs(static_cast<int>(i)), locationInfos[i].countOfGreatFishs);
  }
  readInt(kPlayerExp, playerExp);
  readInt(kPlayerLevel, playerLevel);
  readInt(kEarnedGoldForAchievement, earnedGoldForAchievement);
  readInt(kSpendedGoldForAchievement, spendedGoldForAchievement);
  if (achievementsData) {
    auto& list = achievementsData->achievements;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (!list[i]) continue;
      auto& info = list[i]->info;
      readBool(AchievementCompleted(static_cast<int>(i)), info.completed);
      readInt(AchievementValue(static_cast<int>(i)), info.value);
      readBool(AchievementGiveReward(static_cast<int>(i)), info.giveRewardToPlayer);
    }
  }
  MendSelections();
}

std::vector<std::string> PlayerData::PersistedKeys() const {
  using namespace ProfileKeys;
  std::vector<std::string> keys{
      kMoney,          kSelectedLevelId,  kSelectedRodId,        kSelectedLineId,
      kSelectedHookId, kSelectedBobberId, kSelectedFakeBobberId, kSelectedReelID,
      kSelectedBaitID, kMaxLevel};
  for (std::size_t i = 0; i < rods.size(); ++i) keys.push_back(RodsBought(static_cast<int>(i)));
  for (std::size_t i = 0; i < bobbers.size(); ++i)
    keys.push_back(BobbersBought(static_cast<int>(i)));
  for (std::size_t i = 0; i < lines.size(); ++i) keys.push_back(LinesBought(static_cast<int>(i)));
  for (std::size_t i = 0; i < hooks.size(); ++i) keys.push_back(HooksBought(static_cast<int>(i)));
  keys.insert(keys.end(), {kTutorialShow, kSelectLocationId});
  for (std::size_t i = 0; i < locationInfos.size(); ++i) {
    keys.push_back(LocationMaxLevel(static_cast<int>(i)));
    keys.push_back(LocationGreatFishs(static_cast<int>(i)));
  }
  keys.insert(keys.end(),
              {kPlayerExp, kPlayerLevel, kEarnedGoldForAchievement, kSpendedGoldForAchievement});
  if (achievementsData)
    for (std::size_t i = 0; i < achievementsData->achievements.size(); ++i) {
      keys.push_back(AchievementCompleted(static_cast<int>(i)));
      keys.push_back(AchievementValue(static_cast<int>(i)));
      keys.push_back(AchievementGiveReward(static_cast<int>(i)));
    }
  return keys;
}

void PlayerData::MendSelections() {
  auto& log = engine().log();
  auto mend = [&](int& field, int lowest, int highest, const char* key) {
    if (field >= lowest && field <= highest) return;
    log.Warning(std::string("Profile: stored ") + key + " " + std::to_string(field) +
                " is outside " + std::to_string(lowest) + ".." + std::to_string(highest) +
                "; using 0");
    field = 0;
  };
  auto last = [](const auto& list) { return static_cast<int>(list.size()) - 1; };
  using namespace ProfileKeys;
  mend(selectedLevelId, -1, countLevels - 1, kSelectedLevelId);
  mend(selectedRodId, 0, last(rods), kSelectedRodId);
  mend(selectedLineId, 0, last(lines), kSelectedLineId);
  mend(selectedHookId, 0, last(hooks), kSelectedHookId);
  mend(selectedBobberId, 0, last(bobbers), kSelectedBobberId);
  mend(selectedFakeBobberId, 0, last(bobbers), kSelectedFakeBobberId);
  mend(selectedReelID, 0, last(reels), kSelectedReelID);
  mend(selectedBaitID, 0, last(baits), kSelectedBaitID);
  if (!locationInfos.empty()) mend(selectLocationId, 0, last(locationInfos), kSelectLocationId);
  // A negative level limit would leave even the first tournament of a location locked.
  for (std::size_t i = 0; i < locationInfos.size(); ++i)
    mend(locationInfos[i].maxLevel, 0, countLevels, LocationMaxLevel(static_cast<int>(i)).c_str());
  // The starter tackle is free and cannot be bought back, so it is never lost.
  for (auto* first : {static_cast<IItem*>(rods.data()), static_cast<IItem*>(lines.data()),
                      static_cast<IItem*>(hooks.data()), static_cast<IItem*>(bobbers.data())})
    if (first && !first->bought) {
      log.Warning("Profile: the starter tackle was stored as not owned; it is owned again");
      first->bought = true;
    }
}

void PlayerData::LoadDefault() {
  // One commit: a kill between a 0 and the starting money would leave a profile that no
  // longer counts as new, at 0.
  SetGold(engine().isDevelopmentBuild() ? 2000 : 0);
  selectedLevelId = 0;
  maxLevel = 0;
  playerLevel = 1;
  playerExp = 0;
  for (auto& location : locationInfos) {
    location.maxLevel = 0;
    location.countOfGreatFishs = 0;
  }
  selectLocationId = 0;
  tutorialShow = false;
  Initialize();
}

void PlayerData::SetTutorialShownAndSave() {
  tutorialShow = true;
  engine().prefs().SetInt(ProfileKeys::kTutorialShow, 1);
}

void PlayerData::ClearData() {
  engine().prefs().DeleteAll();
  Initialize();
}

// ---------------------------------------------------------------------------------------------
// The tackle catalogs. Ids are positions; stored selections and the chance tables of the
// fish catalog index them, so rows are only ever appended.

void PlayerData::Initialize() {
  SetRods();
  SetBobbers();
  SetReels();
  SetLines();
  SetBaits();
  SetHooks();
}

void PlayerData::SetRods() {
  rods = std::vector<Rod>{
      {0, 0, 0.f, true, "鱼竿"},
      {1, 600, 0.02f, false, "觅食者 MKI"},
      {2, 950, 0.04f, false, "鱼贩 XL"},
      {3, 1400, 0.06f, false, "觅食者 MKII"},
      {4, 1800, 0.065f, false, "超级渔夫"},
      {5, 2150, 0.07f, false, "寿司刀"},
      {6, 2400, 0.075f, false, "菲什伯恩 GTX"},
      {7, 2600, 0.08f, false, "波塞冬之手"},
      {8, 3100, 0.085f, false, "鲨鱼 XL 370"},
      {9, 3650, 0.09f, false, "鲨鱼 XT520"},
      {10, 4200, 0.095f, false, "Z型专用鱼竿"},
      {11, 4999, 0.1f, false, "\"定制店 XXL\""},
  };
}

void PlayerData::SetBobbers() {
  bobbers = std::vector<Bobber>{
      {0, 0, 0.f, true, ""},
      {0, 300, 0.02f, false, ""},
      {0, 550, 0.035f, false, ""},
  };
}

void PlayerData::SetReels() {
  reels = std::vector<Reel>{
      {0, 0, 0.f, true, ""},
      {1, 850, 0.02f, false, ""},
      {2, 1350, 0.05f, false, ""},
      {3, 1850, 0.08f, false, ""},
  };
}

void PlayerData::SetLines() {
  lines = std::vector<FishingLine>{
      {0, 0, 0.f, true, "Pants rubber"},
      {1, 600, 0.01f, false, "Sea-Line"},
      {2, 900, 0.015f, false, "Braid Line"},
      {3, 1450, 0.02f, false, "Kevlar Cord"},
  };
}

void PlayerData::SetBaits() {
  baits = std::vector<Bait>{
      {0, 0, 0.f, true, "Bloodworm"},
      {1, 350, 0.03f, false, "Maggot"},
      {2, 650, 0.055f, false, "Fish"},
      {2, 900, 0.08f, false, "Frog"},
  };
}

void PlayerData::SetHooks() {
  hooks = std::vector<Hook>{
      {0, 0, 0.f, true, "Bended nail"},
      {1, 800, 0.01f, false, "Fly-Hook"},
      {2, 1100, 0.015f, false, "Grapling hook"},
      {3, 1400, 0.02f, false, "Catchemall hook"},
  };
}

// ---------------------------------------------------------------------------------------------

std::optional<nlohmann::json> PlayerData::DescribeState() const {
  if (instance.get() != this) return std::nullopt;
  return nlohmann::json{{"gold", engine().prefs().GetInt(ProfileKeys::kMoney, 0)},
                        {"playerLevel", playerLevel},
                        {"playerExp", playerExp},
                        {"selectedLevelId", selectedLevelId},
                        {"selectLocationId", selectLocationId},
                        {"selectedRodId", selectedRodId},
                        {"selectedLineId", selectedLineId},
                        {"selectedHookId", selectedHookId},
                        {"selectedBobberId", selectedBobberId},
                        {"selectedReelID", selectedReelID},
                        {"selectedBaitID", selectedBaitID},
                        {"tutorialShow", tutorialShow},
                        {"loadSceneName", loadSceneName}};
}
