/*
 * Checks how the player's profile is loaded, mended, changed and saved. A test presets keys in a
 * preference store, in memory or in a temporary file, and hands it to an AppRun; the keys must be
 * there before Start(), which loads the profile and returns it. Results are then read both from
 * the profile's fields and from the raw keys in the store. A restart is played by letting one
 * AppRun go out of scope and opening the same file with another.
 */
#include "game/profile/PlayerData.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/profile/ProfileKeys.h"
#include "tests/game/profile/ProfileFixture.h"

using profile_test::AppRun;
using profile_test::TempDir;

namespace {

// Names only, in the order the store iterates them, so a test can see which keys exist without
// caring about their values.
std::vector<std::string> KeysOf(const engine::PreferenceStore& prefs) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : prefs.values()) keys.push_back(key);
  return keys;
}

}  // namespace

// A development build starts with 2000 money and a release build with 0; everything else about a
// new profile is the same in both.
TEST(PlayerDataFirstRun, StoresOnlyMoneyAndStartsFromScratch) {
  for (bool dev : {false, true}) {
    SCOPED_TRACE(dev ? "development build" : "release build");
    AppRun run(nullptr, dev);
    PlayerData& p = run.Start();
    // The menu's labels start the localization service, which records the language it chose,
    // and the music records its switch and volume; those keys are not the profile's.
    std::vector<std::string> keys = KeysOf(run.engine.prefs());
    for (const char* other : {"localization", "BGM_TYPE", "BGM_VOLUME_TYPE"})
      std::erase(keys, other);
    // Compares the whole list, so a further profile key written on a first run fails here even if
    // its value is harmless.
    EXPECT_EQ(keys, std::vector<std::string>{"money"});
    EXPECT_EQ(p.gold(), dev ? 2000 : 0);
    EXPECT_EQ(p.playerLevel, 1);
    EXPECT_EQ(p.playerExp, 0);
    EXPECT_FALSE(p.tutorialShow);
    EXPECT_EQ(p.selectLocationId, 0);
    ASSERT_EQ(p.locationInfos.size(), 4u);
    for (const Location& l : p.locationInfos) {
      EXPECT_EQ(l.maxLevel, 0);
      EXPECT_EQ(l.countOfGreatFishs, 0);
    }
    EXPECT_TRUE(run.log->Contains(engine::LogLevel::Info, "Load data"));
  }
}

TEST(PlayerDataFirstRun, ADevelopmentBuildsStartingMoneyIsAllTheDiskEverHolds) {
  // A kill between two commits must not leave a first run's money at 0: the profile then no
  // longer counts as new, and the starting money would never come.
  TempDir dir;
  engine::Log openLog;
  auto prefs = engine::PreferenceStore::Open(dir.path / "save.db", openLog);
  // Taken before the store is moved into the AppRun. The move hands over ownership and leaves the
  // object where it is, so the pointer stays good while `run` lives.
  engine::PreferenceStore* store = prefs.get();
  std::vector<int> moneyOnDisk;
  // Runs at each commit and notes the money it held. A commit made before the key exists records
  // -1, which fails the check below just as a 0 would.
  store->onSaved = [&] { moneyOnDisk.push_back(store->GetInt("money", -1)); };
  AppRun run(std::move(prefs), true);
  run.Start();
  ASSERT_FALSE(moneyOnDisk.empty());
  for (int money : moneyOnDisk) EXPECT_EQ(money, 2000);
}

TEST(PlayerDataCatalogs, OnlyTheFreeStarterOfEachKindIsOwned) {
  AppRun run;
  PlayerData& p = run.Start();
  // Asserts the size first, since a failed ASSERT leaves the lambda before items[0] is touched.
  // Item 0 must be owned, free and without a bonus, which makes it a valid fallback for a bad
  // selection.
  auto check = [](const auto& items, std::size_t size, const char* kind) {
    SCOPED_TRACE(kind);
    ASSERT_EQ(items.size(), size);
    EXPECT_TRUE(items[0].bought);
    EXPECT_EQ(items[0].cost, 0);
    EXPECT_EQ(items[0].modificator, 0.f);
    for (std::size_t i = 1; i < items.size(); ++i) EXPECT_FALSE(items[i].bought) << i;
  };
  check(p.rods, 12, "rods");
  check(p.lines, 4, "lines");
  check(p.hooks, 4, "hooks");
  check(p.bobbers, 3, "bobbers");
  check(p.reels, 4, "reels");
  check(p.baits, 4, "baits");
  // The rows most easily "tidied" by mistake.
  EXPECT_EQ(p.rods[11].cost, 4999);
  EXPECT_EQ(p.rods[11].name, "\"定制店 XXL\"");
  EXPECT_EQ(p.baits[3].level, 2);
  EXPECT_EQ(p.bobbers[2].name, "");
  EXPECT_EQ(p.reels[3].name, "");
  EXPECT_EQ(p.reels[3].modificator, 0.08f);
}

// Gives each field a value that differs from its first-run one, so a key that is not written or
// not read back shows up as the default after the restart.
TEST(PlayerDataSave, EveryKeyFamilySurvivesARestart) {
  TempDir dir;
  const auto file = dir.path / "save.db";
  // Returns a reference to the live record, so the same helper sets values before the save and
  // reads them after the restart.
  auto achievementValue = [](PlayerData& p, std::size_t i) -> Achievement::AchievementSaveData& {
    return p.achievementsData->achievements.at(i)->info;
  };
  {
    engine::Log openLog;
    AppRun run(engine::PreferenceStore::Open(file, openLog));
    PlayerData& p = run.Start();
    // The two calls leave 1200 in hand but count separately: 1234 earned and 34 spent, which the
    // restart checks below.
    p.AddGold(1234);
    p.AddGold(-34);
    p.selectedLevelId = 7;
    p.selectedRodId = 3;
    p.selectedLineId = 2;
    p.selectedHookId = 1;
    p.selectedBobberId = 2;
    p.selectedFakeBobberId = 1;
    p.selectedReelID = 3;
    p.selectedBaitID = 2;
    p.maxLevel = 5;
    p.rods[3].bought = true;
    p.bobbers[2].bought = true;
    p.lines[1].bought = true;
    p.hooks[3].bought = true;
    p.reels[2].bought = true;  // not kept by the profile
    p.baits[1].bought = true;  // not kept by the profile
    p.tutorialShow = true;
    p.selectLocationId = 2;
    p.locationInfos[1].maxLevel = 20;
    p.locationInfos[3].countOfGreatFishs = 4;
    p.playerLevel = 6;
    p.playerExp = 77;
    achievementValue(p, 2) = {true, 10, true};
    achievementValue(p, 5) = {false, 3, false};
    p.SaveData();
    EXPECT_FALSE(run.engine.prefs().HasUnsavedChanges());
    // The keys as stored saves spell them.
    const auto& prefs = run.engine.prefs();
    // Spelled out as literals on purpose: a key renamed for both saving and loading would still
    // survive this restart, yet players' existing saves would lose that progress.
    EXPECT_EQ(prefs.GetInt("rodsBought3"), 1);
    EXPECT_EQ(prefs.GetInt("locationInfos1maxLevel"), 20);
    EXPECT_EQ(prefs.GetInt("locationInfos3countOfGreatFishs"), 4);
    EXPECT_EQ(prefs.GetInt("achievementsData.achievements2Value"), 10);
    EXPECT_EQ(prefs.GetInt("achievementsData.achievements2GiveRewardToPlayer"), 1);
    EXPECT_EQ(prefs.GetInt("selectedReelID"), 3);
    // Owned reels and baits are kept under the tab shop's own keys, such as ShopItem1Reels, so the
    // profile must not write a second record of them.
    EXPECT_FALSE(prefs.HasKey("reelsBought2"));
  }
  // The first run and its store are gone by now, so all that follows was read from the file.
  engine::Log openLog;
  AppRun run(engine::PreferenceStore::Open(file, openLog));
  PlayerData& p = run.Start();
  EXPECT_EQ(p.gold(), 1200);
  EXPECT_EQ(p.earnedGoldForAchievement, 1234);
  EXPECT_EQ(p.spendedGoldForAchievement, 34);
  EXPECT_EQ(p.selectedLevelId, 7);
  EXPECT_EQ(p.selectedRodId, 3);
  EXPECT_EQ(p.selectedLineId, 2);
  EXPECT_EQ(p.selectedHookId, 1);
  EXPECT_EQ(p.selectedBobberId, 2);
  EXPECT_EQ(p.selectedFakeBobberId, 1);
  EXPECT_EQ(p.selectedReelID, 3);
  EXPECT_EQ(p.selectedBaitID, 2);
  EXPECT_EQ(p.maxLevel, 5);
  EXPECT_TRUE(p.rods[3].bought);
  EXPECT_TRUE(p.bobbers[2].bought);
  EXPECT_TRUE(p.lines[1].bought);
  EXPECT_TRUE(p.hooks[3].bought);
  // The neighbour of the bought rod: an index shifted by one between saving and loading would show
  // here.
  EXPECT_FALSE(p.rods[4].bought);
  EXPECT_FALSE(p.reels[2].bought);
  EXPECT_FALSE(p.baits[1].bought);
  EXPECT_TRUE(p.tutorialShow);
  EXPECT_EQ(p.selectLocationId, 2);
  EXPECT_EQ(p.locationInfos[1].maxLevel, 20);
  EXPECT_EQ(p.locationInfos[3].countOfGreatFishs, 4);
  EXPECT_EQ(p.playerLevel, 6);
  EXPECT_EQ(p.playerExp, 77);
  EXPECT_TRUE(achievementValue(p, 2).completed);
  EXPECT_EQ(achievementValue(p, 2).value, 10);
  EXPECT_TRUE(achievementValue(p, 2).giveRewardToPlayer);
  EXPECT_EQ(achievementValue(p, 5).value, 3);
  EXPECT_FALSE(achievementValue(p, 5).completed);
  EXPECT_EQ(achievementValue(p, 0).value, 0);
}

TEST(PlayerDataSave, QuittingSavesTheProfile) {
  TempDir dir;
  const auto file = dir.path / "save.db";
  {
    engine::Log openLog;
    AppRun run(engine::PreferenceStore::Open(file, openLog));
    PlayerData& p = run.Start();
    // Set on the field with no SaveData call, so the save made on quitting is what has to carry it
    // to the file.
    p.playerLevel = 4;
    run.engine.Quit();
  }
  engine::Log openLog;
  AppRun run(engine::PreferenceStore::Open(file, openLog));
  EXPECT_EQ(run.Start().playerLevel, 4);
}

// The first run stores only "money"; if the app is then killed before any save, the next
// start finds money and nothing else, and must still be a level 1 player with starter tackle.
TEST(PlayerDataSave, AStoreWithOnlyMoneyLoadsFirstRunValues) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("money", 150);
  AppRun run(std::move(prefs));
  PlayerData& p = run.Start();
  EXPECT_EQ(p.gold(), 150);
  EXPECT_EQ(p.playerLevel, 1);
  EXPECT_EQ(p.GetExpToNextLevel(), 300);
  EXPECT_TRUE(p.rods[0].bought);
  EXPECT_TRUE(p.hooks[0].bought);
}

// Most values sit just outside their range: rod 12 of 12, hook 4 of 4, float 3 of 3, or a negative
// id. A level id of 20 is refused too, although 20 is a valid maxLevel for a location.
TEST(PlayerDataMend, OutOfRangeSelectionsFallBackToZeroWithAWarning) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("money", 10);
  prefs->SetInt("selectedRodId", 12);
  prefs->SetInt("selectedLineId", -1);
  prefs->SetInt("selectedHookId", 4);
  prefs->SetInt("selectedBobberId", 3);
  prefs->SetInt("selectedFakeBobberId", 99);
  prefs->SetInt("selectedReelID", 4);
  prefs->SetInt("selectedBaitID", -7);
  prefs->SetInt("selectLocationId", 4);
  prefs->SetInt("selectedLevelId", 20);
  prefs->SetInt("locationInfos2maxLevel", -3);
  // A starter item must stay owned, or the fallback to id 0 would equip something the player does
  // not have.
  prefs->SetInt("rodsBought0", 0);
  AppRun run(std::move(prefs));
  PlayerData& p = run.Start();
  for (int v : {p.selectedRodId, p.selectedLineId, p.selectedHookId, p.selectedBobberId,
                p.selectedFakeBobberId, p.selectedReelID, p.selectedBaitID, p.selectLocationId,
                p.selectedLevelId, p.locationInfos[2].maxLevel})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(p.rods[0].bought);
  // One for each damaged key above: nine selections, one location's maxLevel and the starter rod's
  // flag.
  EXPECT_GE(run.log->Count(engine::LogLevel::Warning), 11u);
  EXPECT_TRUE(run.log->Contains(engine::LogLevel::Warning, "selectedRodId"));
  // Every selection is now 0 and starters add nothing, so the factor is exactly the base of 1; it
  // also shows that the mended ids index the catalogs.
  p.WeightModificator();
  EXPECT_FLOAT_EQ(p.weightModificator, 1.f);
}

// The other side of the limits: the last rod, float and location are valid, and so is -1 as a
// level id, which stands for free fishing. Mending must leave them alone and log nothing.
TEST(PlayerDataMend, LastItemsAndFreeFishingAreKept) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("money", 10);
  prefs->SetInt("selectedRodId", 11);
  prefs->SetInt("selectedBobberId", 2);
  prefs->SetInt("selectLocationId", 3);
  prefs->SetInt("selectedLevelId", -1);
  prefs->SetInt("locationInfos0maxLevel", 20);
  AppRun run(std::move(prefs));
  PlayerData& p = run.Start();
  EXPECT_EQ(p.selectedRodId, 11);
  EXPECT_EQ(p.selectedBobberId, 2);
  EXPECT_EQ(p.selectLocationId, 3);
  EXPECT_EQ(p.selectedLevelId, -1);
  EXPECT_EQ(p.locationInfos[0].maxLevel, 20);
  EXPECT_EQ(run.log->Count(engine::LogLevel::Warning), 0u);
}

// The threshold is 300 at level 1 and grows by 150 a level: 450 at level 2 and 300 + 28 * 150 =
// 4500 at level 29. Experience must exceed it, and the threshold is then subtracted, so 299 + 2 =
// 301 gives level 2 with 1 left. Adding 1000 at level 1 leaves 700, which is above 450 but waits
// for the next call.
TEST(PlayerDataExperience, LevelsUpOnlyAboveTheThreshold) {
  struct Case {
    int level, exp, add;
    int wantLevel, wantExp, wantEvents;
  };
  const Case cases[] = {
      {1, 0, 300, 1, 300, 0},  // 300 is not above 300
      {1, 0, 301, 2, 1, 1},    {1, 299, 2, 2, 1, 1},      {2, 0, 451, 3, 1, 1},  // 450 at level 2
      {1, 0, 1000, 2, 700, 1},  // one level per call; the surplus carries over
      {29, 0, 4501, 30, 1, 1}, {30, 5, 100000, 30, 5, 0},  // at the top, experience is ignored
  };
  AppRun run;
  PlayerData& p = run.Start();
  int events = 0;
  p.OnAddLevel.Connect([&] { ++events; });
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " + " + std::to_string(c.add));
    p.playerLevel = c.level;
    p.playerExp = c.exp;
    // One profile and one handler serve all the cases, so the count starts afresh for each.
    events = 0;
    p.AddExp(c.add);
    EXPECT_EQ(p.playerLevel, c.wantLevel);
    EXPECT_EQ(p.playerExp, c.wantExp);
    EXPECT_EQ(events, c.wantEvents);
  }
}

// A save that lost "money" alone (damaged, or edited by hand) is not a first run: everything
// else it holds loads, and the next save must not write first-run values over it.
TEST(PlayerDataSave, AStoreWithoutMoneyKeepsTheRestOfTheProfile) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("playerLevel", 7);
  prefs->SetInt("playerExp", 40);
  prefs->SetInt("rodsBought3", 1);
  prefs->SetInt("locationInfos1maxLevel", 5);
  prefs->SetInt("achievementsData.achievements2Value", 9);
  AppRun run(std::move(prefs));
  PlayerData& p = run.Start();
  EXPECT_EQ(p.gold(), 0);
  EXPECT_EQ(p.playerLevel, 7);
  EXPECT_EQ(p.playerExp, 40);
  EXPECT_TRUE(p.rods[3].bought);
  EXPECT_EQ(p.locationInfos[1].maxLevel, 5);
  EXPECT_TRUE(run.log->Contains(engine::LogLevel::Warning, "no 'money'"));
  // Saving now is the risky step: had the load taken this store for a first run, level 1 and
  // unowned tackle would overwrite the values checked below.
  p.SaveData();
  EXPECT_EQ(run.engine.prefs().GetInt("playerLevel"), 7);
  EXPECT_EQ(run.engine.prefs().GetInt("rodsBought3"), 1);
  EXPECT_EQ(run.engine.prefs().GetInt("achievementsData.achievements2Value"), 9);
}

// A kill between two writes must never leave money ahead of the totals or the experience:
// each change reaches the file whole, without waiting for the next save point.
TEST(PlayerDataSave, MoneyTotalsAndExperienceReachTheFileTogether) {
  TempDir dir;
  const auto file = dir.path / "save.db";
  engine::Log openLog;
  AppRun run(engine::PreferenceStore::Open(file, openLog));
  PlayerData& p = run.Start();
  // Opens a second store on the file while the game still holds the first, so it sees what was
  // committed and not what is merely in memory.
  auto onDisk = [&] { return engine::PreferenceStore::Open(file, openLog); };
  p.AddGold(250);
  {
    auto saved = onDisk();
    EXPECT_EQ(saved->GetInt("money"), 250);
    EXPECT_EQ(saved->GetInt("earnedGoldForAchievement"), 250);
  }
  p.AddGold(-100);
  // 301 is one above level 1's threshold, so level and experience change together, to 2 and 1.
  // Nothing here calls SaveData; the two calls must commit by themselves.
  p.AddExp(301);
  auto saved = onDisk();
  EXPECT_EQ(saved->GetInt("money"), 150);
  EXPECT_EQ(saved->GetInt("spendedGoldForAchievement"), 100);
  EXPECT_EQ(saved->GetInt("playerLevel"), 2);
  EXPECT_EQ(saved->GetInt("playerExp"), 1);
}

// The level is loaded as stored; a damaged save must not make the threshold overflow.
TEST(PlayerDataExperience, ExtremeStoredLevelsStayWithinTheIntRange) {
  for (int level : {INT_MAX, INT_MIN}) {
    SCOPED_TRACE(level);
    auto prefs = engine::PreferenceStore::InMemory();
    prefs->SetInt("money", 10);
    prefs->SetInt("playerLevel", level);
    AppRun run(std::move(prefs));
    PlayerData& p = run.Start();
    // For levels this far out the threshold is the level itself. The usual 150 a level would not
    // fit in an int at INT_MAX.
    EXPECT_EQ(p.GetExpToNextLevel(), level);
    p.AddExp(5);
    p.AddOneLevel();
    // One more level on INT_MAX has nowhere to go, so the level must stay and not wrap round to a
    // negative one; from INT_MIN it may rise.
    EXPECT_GE(p.playerLevel, level);
  }
}

TEST(PlayerDataMoney, AddGoldKeepsTotalsAndSavesMoneyAtOnce) {
  struct Case {
    int amount, wantGold, wantEarned, wantSpent;
  };
  // The sign picks the total: 250 counts as earned, -500 as 500 spent, and 0 as neither, though it
  // still raises the event. Spending is not capped at the money in hand: 1000 - 1500 leaves -500.
  const Case cases[] = {
      {250, 1250, 250, 0}, {-500, 500, 0, 500}, {0, 1000, 0, 0}, {-1500, -500, 0, 1500}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    AppRun run;
    PlayerData& p = run.Start();
    // Sets the balance without counting it as earned, so the totals still start at 0. It comes
    // before the handler is connected, which leaves AddGold as the one call counted.
    p.SetGold(1000);
    int raised = 0;
    p.OnAddMoney.Connect([&] { ++raised; });
    p.AddGold(c.amount);
    EXPECT_EQ(p.gold(), c.wantGold);
    EXPECT_EQ(run.engine.prefs().GetInt("money"), c.wantGold);
    EXPECT_FALSE(run.engine.prefs().HasUnsavedChanges());
    EXPECT_EQ(p.earnedGoldForAchievement, c.wantEarned);
    EXPECT_EQ(p.spendedGoldForAchievement, c.wantSpent);
    EXPECT_EQ(raised, 1);
  }
}

TEST(PlayerDataMoney, GoldReadsMoneyOthersWrote) {
  AppRun run;
  PlayerData& p = run.Start();
  run.engine.prefs().SetInt("money", 777);  // the daily reward and the shop module share the key
  EXPECT_EQ(p.gold(), 777);
  // Adds to what the store holds now. A balance remembered from the start, 0 here, would write 3
  // and wipe out the 777.
  p.AddGold(3);
  EXPECT_EQ(run.engine.prefs().GetInt("money"), 780);
}

// The factor is 1 plus the modificator of each selected item, from rod, line, hook, float, reel
// and bait. It is stored in a field, so WeightModificator has to be called again after a selection
// changes.
TEST(PlayerDataWeight, FactorAddsTheSelectedTackle) {
  AppRun run;
  PlayerData& p = run.Start();
  p.WeightModificator();
  EXPECT_EQ(p.weightModificator, 1.f);
  p.selectedRodId = 1;
  p.selectedLineId = 1;
  p.WeightModificator();
  EXPECT_FLOAT_EQ(p.weightModificator, 1.03f);
  p.selectedRodId = 11;
  p.selectedLineId = 3;
  p.selectedHookId = 3;
  p.selectedBobberId = 2;
  p.selectedReelID = 3;
  p.selectedBaitID = 3;
  p.WeightModificator();
  // The last item of all six kinds adds 0.335 in total, of which the reel gives 0.08.
  EXPECT_FLOAT_EQ(p.weightModificator, 1.335f);
}

// The profile made in the menu outlives the scene change, while the copy that comes with the game
// scene has to give way. Otherwise the level and money held in memory would be replaced by a fresh
// load.
TEST(PlayerDataInstance, ALaterSceneCopyRemovesItselfAndTheProfileLivesOn) {
  AppRun run;
  PlayerData& menuProfile = run.Start("Menu");
  menuProfile.AddGold(40);
  menuProfile.playerLevel = 3;
  run.engine.scenes().LoadScene("game");
  run.engine.Step(1.0 / 60);
  // A second frame, so that both the scene change and the removal of the extra copy are over
  // before objects are counted.
  run.engine.Step(1.0 / 60);
  ASSERT_TRUE(PlayerData::instance);
  EXPECT_EQ(PlayerData::instance.get(), &menuProfile);
  EXPECT_EQ(run.engine.FindObjectsOfType<PlayerData>().size(), 1u);
  EXPECT_EQ(menuProfile.playerLevel, 3);
  EXPECT_EQ(run.engine.scenes().GetActiveScene().name(), "game");
}

// The same rule with the scenes the other way round: whichever scene runs first supplies the
// profile, and the menu's copy is then the one to go.
TEST(PlayerDataInstance, AGameStartedDirectlyHasAProfile) {
  AppRun run;
  PlayerData& p = run.Start("game");
  EXPECT_EQ(p.playerLevel, 1);
  EXPECT_EQ(p.locationInfos.size(), 4u);
  run.engine.scenes().LoadScene("Menu");
  run.engine.Step(1.0 / 60);
  run.engine.Step(1.0 / 60);
  EXPECT_EQ(PlayerData::instance.get(), &p);
  EXPECT_EQ(run.engine.FindObjectsOfType<PlayerData>().size(), 1u);
}

TEST(PlayerDataInstance, StartFuncBeforeWakingLoadsOnceAndKeepsWhatItLoaded) {
  auto prefs = engine::PreferenceStore::InMemory();
  prefs->SetInt("money", 10);
  prefs->SetInt("rodsBought3", 1);
  AppRun run(std::move(prefs));
  engine::GameObject* object = run.engine.CreateGameObject("PlayerData");
  // Inactive before the component is added, so adding it does not wake it and StartFunc has to do
  // the creation steps itself, registering the instance among them.
  object->SetActive(false);
  auto* p = object->AddComponent<PlayerData>();
  p->StartFunc();
  EXPECT_EQ(PlayerData::instance.get(), p);
  EXPECT_TRUE(p->rods[3].bought);
  object->SetActive(true);  // wakes now: the creation steps must not run a second time
  // Building the catalogs again would leave only the starters owned, so a second run of those
  // steps would lose rod 3.
  EXPECT_TRUE(p->rods[3].bought);
}

// Clearing empties the store and rebuilds the catalogs, but fields such as the level keep their
// values in memory. That is why level 5 is back in the store after the next save, while rod 2 is
// no longer owned.
TEST(PlayerDataClear, ClearDataEmptiesTheStoreAndTheNextSaveWritesTheProfileBack) {
  AppRun run;
  PlayerData& p = run.Start();
  p.playerLevel = 5;
  p.rods[2].bought = true;
  p.ClearData();
  EXPECT_TRUE(run.engine.prefs().values().empty());
  EXPECT_FALSE(p.rods[2].bought);  // the catalogs are rebuilt
  EXPECT_EQ(p.playerLevel, 5);
  p.SaveData();
  EXPECT_EQ(run.engine.prefs().GetInt("playerLevel"), 5);
}
