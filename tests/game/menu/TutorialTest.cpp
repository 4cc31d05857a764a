// The tutorial's pages over a paused game: once per profile unless asked for, page by page,
// and the game's pace given back after the last page.

#include <gtest/gtest.h>

#include "game/match/controller/TimeScaleController.h"
#include "game/menu/Tutorial.h"
#include "tests/game/menu/MenuFixture.h"

namespace {

using menu_test::MenuRun;

struct Lesson {
  Tutorial* tutorial = nullptr;
  std::vector<engine::GameObject*> pages;
};

// A tutorial with `count` pages, started in the running scene.
Lesson MakeLesson(MenuRun& run, int count) {
  Lesson l;
  engine::GameObject* root = run.e.CreateGameObject("Tutorial");
  engine::GameObject* panel = run.e.CreateGameObject("Panel", root);
  l.tutorial = root->AddComponent<Tutorial>();
  l.tutorial->TutorialPanel = panel;
  for (int i = 0; i < count; ++i) {
    l.pages.push_back(run.e.CreateGameObject("Page" + std::to_string(i), panel));
    l.pages.back()->SetActive(false);
    l.tutorial->tutorials.push_back(l.pages.back());
  }
  panel->SetActive(false);
  return l;
}

int PageOnShow(const Lesson& l) {
  for (std::size_t i = 0; i < l.pages.size(); ++i)
    if (l.pages[i]->activeInHierarchy()) return static_cast<int>(i);
  return -1;
}

TEST(Tutorial, ItWaitsForTheGameToRunThenShowsEachPageAndGivesThePaceBack) {
  MenuRun run;
  run.Dismiss();
  auto* clock = run.e.CreateGameObject("TimeScale")->AddComponent<TimeScaleController>();
  Lesson l = MakeLesson(run, 3);
  run.Frames(2);
  EXPECT_EQ(run.e.clock().timeScale(), 0.f) << "its start holds the game";
  run.Seconds(2);
  EXPECT_FALSE(l.tutorial->isShown()) << "the wait is on game time";

  clock->tempTimeScale = 0.5f;      // a slow motion the pages interrupted
  run.e.clock().SetTimeScale(1.f);  // the match's own start box closes
  run.Seconds(0.6);
  ASSERT_TRUE(l.tutorial->isShown());
  EXPECT_EQ(run.e.clock().timeScale(), 0.f);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(PageOnShow(l), page);
    EXPECT_FALSE(run.profile().tutorialShow);
    l.tutorial->OnCloseButtonClick();
  }
  EXPECT_FALSE(l.tutorial->isShown());
  EXPECT_EQ(run.e.clock().timeScale(), 0.5f);
  EXPECT_EQ(clock->curtentTimeScale, 0.5f);
  EXPECT_TRUE(run.profile().tutorialShow);
  EXPECT_EQ(run.e.prefs().GetInt("tutorialShow", 0), 1);
}

TEST(Tutorial, ASeenTutorialStaysAwayUnlessAskedForAndNoPagesShowNothing) {
  MenuRun run;
  run.Dismiss();
  run.profile().tutorialShow = true;
  Lesson l = MakeLesson(run, 2);
  run.Frames(1);
  run.e.clock().SetTimeScale(1.f);
  run.Seconds(1);
  EXPECT_FALSE(l.tutorial->isShown());
  l.tutorial->ShowTutorial(true);  // the help button
  run.Seconds(0.6);
  EXPECT_TRUE(l.tutorial->isShown());
  EXPECT_EQ(PageOnShow(l), 0);

  MenuRun fresh;
  fresh.Dismiss();
  Lesson empty = MakeLesson(fresh, 0);
  fresh.Frames(1);
  fresh.e.clock().SetTimeScale(1.f);
  fresh.Seconds(1);
  EXPECT_FALSE(empty.tutorial->isShown());
  EXPECT_FALSE(fresh.profile().tutorialShow);
}

}  // namespace
