// The hall of fame's achievement list in the real menu: waiting rewards on top, claimed ones
// next, the rest in data order; a claim pays once, is saved at once and moves its row down;
// a row the frame shows only in part fades and neither a tap nor the focus can press it.

#include "game/achievements/GUIAchievementsMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/ScrollView.h"
#include "game/achievements/AchievementsData.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

constexpr const char* kRows = "HallOfFameScreen/List/Rows";

struct HallOfFame : menu_test::MenuRun {
  std::vector<std::shared_ptr<Achievement>>& list() {
    return profile().achievementsData->achievements;
  }
  void Set(int index, bool completed, int value, bool waiting) {
    list()[index]->info = Achievement::AchievementSaveData(completed, value, waiting);
  }
  void Open() {
    Dismiss();
    Click("MainScreen/SideBar/HallOfFameButton");
  }
  // The names of the first n rows, top down.
  std::vector<std::string> TopRows(std::size_t n) {
    std::vector<std::string> names;
    for (engine::Transform* row : Find(kRows)->transform().children())
      if (row->gameObject().activeSelf() && names.size() < n)
        names.push_back(row->gameObject().name());
    return names;
  }
  std::string Row(const std::string& key) { return std::string(kRows) + "/" + key; }
};

}  // namespace

TEST(AchievementList, WaitingRewardsComeFirstAndAClaimPaysOnceAndMovesTheRowDown) {
  HallOfFame t;
  t.Set(0, false, 0, false);  // "go fishing once": in progress
  t.Set(1, true, 10, false);  // "ten times": claimed
  t.Set(2, true, 50, true);   // "fifty times": waiting, 500
  t.Set(7, true, 1, true);    // "first fish": waiting
  t.Set(8, false, 7, false);  // 7 of 25
  t.Open();
  EXPECT_EQ(t.TopRows(4), (std::vector<std::string>{"achFishingCount50", "achCatchFish1",
                                                    "achFishingCount10", "achFishingCount1"}));
  EXPECT_EQ(t.TextAt(t.Row("achCatchFish25") + "/Progress"), "7/25");
  EXPECT_EQ(t.TextAt(t.Row("achFishingCount50") + "/ClaimButton/Caption"), "500");
  EXPECT_FALSE(t.Shown(t.Row("achFishingCount10") + "/ClaimButton")) << "claimed: nothing to press";
  EXPECT_FALSE(t.Shown(t.Row("achFishingCount1") + "/ClaimButton")) << "in progress";

  const int before = t.profile().gold();
  t.Click(t.Row("achFishingCount50") + "/ClaimButton");
  EXPECT_EQ(t.profile().gold(), before + 500);
  EXPECT_EQ(t.e.prefs().GetInt("achievementsData.achievements2GiveRewardToPlayer", -1), 0)
      << "saved with the money";
  EXPECT_EQ(t.TopRows(3),
            (std::vector<std::string>{"achCatchFish1", "achFishingCount10", "achFishingCount50"}));
  EXPECT_FALSE(t.Shown(t.Row("achFishingCount50") + "/ClaimButton"));
  EXPECT_FALSE(t.TryClick(t.Row("achFishingCount50") + "/ClaimButton").ok);
  EXPECT_EQ(t.profile().gold(), before + 500);
  EXPECT_TRUE(t.Errors().empty());
}

TEST(AchievementList, ARowPartlyOutOfTheFrameFadesAndCannotBePressed) {
  HallOfFame t;
  t.Set(7, true, 1, true);
  t.Open();
  const std::string claim = t.Row("achCatchFish1") + "/ClaimButton";
  auto* scroll = t.Find("HallOfFameScreen/List")->GetComponent<engine::ui::ScrollView>();
  auto* nav = t.e.FindObjectOfType<engine::ui::FocusNavigator>();
  ASSERT_TRUE(scroll && nav);
  auto reachable = [&] {
    for (auto* s : nav->Reachable())
      if (s->gameObject() == t.Find(claim)) return true;
    return false;
  };
  EXPECT_GT(scroll->maxOffset().y, 0.f) << "the list is taller than its frame";
  EXPECT_TRUE(reachable()) << "the focus can reach the claim button";

  scroll->SetOffset({0.f, 40.f});  // half of the top row above the frame
  t.Frames(1);
  const auto* group = t.Find(t.Row("achCatchFish1"))->GetComponent<engine::ui::CanvasGroup>();
  EXPECT_LT(group->alpha(), 0.1f);
  EXPECT_FALSE(t.TryClick(claim).ok);
  EXPECT_FALSE(reachable());

  t.Click("HallOfFameScreen/ScrollUp");  // back to the top, a row at a time
  t.Frames(1);
  EXPECT_EQ(scroll->offset().y, 0.f);
  EXPECT_EQ(group->alpha(), 1.f);
  const int before = t.profile().gold();
  t.Click(claim);
  EXPECT_EQ(t.profile().gold(), before + 50);
}
