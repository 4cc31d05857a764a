#pragma once
// The player's profile: money, experience and level, the tackle catalogs with what is owned
// and selected, the chosen location and level, per-location progress, the tutorial flag and
// the achievements' saved progress. One profile lives for the whole run (it survives scene
// loads); a copy that a later scene brings along removes itself. Money, its totals, experience
// and level are saved together on every change; everything else reaches the store when
// SaveData() is asked for and when the application quits.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/achievements/AchievementsData.h"
#include "game/profile/Bait.h"
#include "game/profile/Bobber.h"
#include "game/profile/FishingLine.h"
#include "game/profile/Hook.h"
#include "game/profile/Location.h"
#include "game/profile/Reel.h"
#include "game/profile/Rod.h"

class PlayerData : public engine::Component {
 public:
  // The live profile; empty until the first profile wakes, and again once it is destroyed.
  static engine::Ref<PlayerData> instance;

  // Money lives in the store under "money", shared with the shop module and the daily
  // reward, so the read always goes to the store.
  int gold();
  void SetGold(int value);

  // Every money change that counts for the achievements goes through here; money and the
  // earned and spent totals are saved together at once.
  void AddGold(int value);
  // At most one level per call; the surplus carries over. Saved at once with the money.
  void AddExp(int value);
  void AddOneLevel();
  int GetPlayerLevel() const { return playerLevel; }
  int GetExp() const { return playerExp; }
  int GetExpToNextLevel() const;
  // Recomputes weightModificator from the selected tackle.
  void WeightModificator();

  void SaveData();
  void LoadData();
  void LoadDefault();
  // Fresh catalogs: only item 0 of each kind owned.
  void Initialize();
  void SetRods();
  void SetBobbers();
  void SetReels();
  void SetLines();
  void SetBaits();
  void SetHooks();
  // The flag reaches the disk with the next save of the store.
  void SetTutorialShownAndSave();
  // Empties the whole store; the values in memory stay and come back with the next save.
  void ClearData();
  // The creation steps, for a caller that needs the profile before it has woken. They run
  // once per profile, whichever comes first.
  void StartFunc();

  engine::Event<> OnAddLevel;  // after the level went up
  engine::Event<> OnAddMoney;  // after every AddGold

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  std::optional<nlohmann::json> DescribeState() const override;

  int selectedLevelId = 0;       // tournament level (0-based); -1 is free fishing
  int selectedRodId = 0;         // index into rods
  int selectedLineId = 0;        // index into lines
  int selectedHookId = 0;        // index into hooks
  int selectedBobberId = 0;      // index into bobbers; the match's bobber
  int selectedFakeBobberId = 0;  // the tab shop's own bobber choice
  int selectedReelID = 0;        // index into reels
  int selectedBaitID = 0;        // index into baits
  int maxLevel = 0;              // kept for old saves; progress is per location
  int selectLocationId = 0;      // index into locationInfos

  std::vector<Rod> rods;
  std::vector<FishingLine> lines;
  std::vector<Hook> hooks;
  std::vector<Bobber> bobbers;
  std::vector<Reel> reels;
  std::vector<Bait> baits;

  bool tutorialShow = false;
  std::vector<Location> locationInfos;  // scene data: the location asset
  int playerLevel = 1;                  // 1 ... playerMaxLevel
  int playerExp = 0;                    // towards the next level
  int earnedGoldForAchievement = 0;     // every positive AddGold, ever
  int spendedGoldForAchievement = 0;    // every negative AddGold, as a positive total
  std::shared_ptr<AchievementsData> achievementsData;  // scene data: the achievement asset

  bool firstRun = false;       // this run began a new profile; the menu greets it once
  int continuedLoseCount = 0;  // tournaments lost in a row in this run
  std::string loadSceneName;   // what the loading scene opens next
  int countLevels = 20;        // tournament levels per location
  int countLocations = 4;
  float greatFishChance = 0.25f;       // of a free-fishing catch being a great fish
  float weightModificator = 0;         // set by WeightModificator()
  int playerStartLevelExpCount = 300;  // experience to leave level 1
  int playerStepLevelExpCount = 150;   // extra experience per further level
  int playerMaxLevel = 30;             // no experience is added at this level
  int expForFish = 3;
  int expForRareFish = 10;
  int expForWin = 30;

 private:
  void Create();
  void SaveProgress();
  void WriteProgress();  // the progress keys, without saving
  // Every key the profile keeps, in the order LoadData reads them.
  std::vector<std::string> PersistedKeys() const;
  // A damaged store can hold selections outside the catalogs; they would index past them.
  void MendSelections();

  int _gold = 0;
  bool created_ = false;
};
