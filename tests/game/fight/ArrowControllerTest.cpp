#include "game/match/fight/ArrowController.h"

#include <gtest/gtest.h>

#include "MiniGameFixture.h"

namespace {

// A series started and run until all five arrows are out (2.4 s + 4 x 1.5 s), then every
// arrow held where the test puts it.
struct RunningSeries : MiniGameScene {
  RunningSeries() {
    arrows = MakeArrows();
    Frame();
    arrows->StartSpawn();
    // Each arrow is held far to the right as it comes out, so that none is missed meanwhile.
    for (int placed = 0; placed < 5;) {
      Frame();
      for (; placed < arrowsMade; ++placed) Place(*arrows, placed, 900.f);
    }
  }
  int Code(int k) const { return arrows->arrowsIds[static_cast<std::size_t>(k)]; }
  engine::Color Colour(int k) const {
    return arrows->spawnedArrowsImages[static_cast<std::size_t>(k)]->color();
  }
  ArrowController* arrows = nullptr;
};

}  // namespace

TEST(ArrowController, GradesEachAnswerByItsDistanceFromTheCentre) {
  struct Case {
    float x;
    const char* grade;
    bool green;
  };
  // The limits are strict: 50 is Good, 90 Bad, 120 Miss; an early answer right of the centre
  // counts the same as a late one.
  const Case cases[] = {{40.f, "Perfect", true}, {-49.9f, "Perfect", true}, {50.f, "Good", true},
                        {-89.f, "Good", true},   {90.f, "Bad", true},       {-119.f, "Bad", true},
                        {120.f, "Miss", false}};
  for (const Case& c : cases) {
    RunningSeries s;
    s.Place(*s.arrows, 0, c.x);
    s.arrows->CheckArrow(s.Code(0));
    EXPECT_EQ(s.arrows->infoText, c.grade) << c.x;
    EXPECT_EQ(s.Colour(0), c.green ? engine::colors::green : engine::colors::red) << c.x;
    EXPECT_EQ(s.arrows->nextArrowToCheckId, 1) << c.x;
    const int counted = s.arrows->countPerfectSwipe + s.arrows->countGoodSwipe +
                        s.arrows->countBadSwipe + s.arrows->countMissSwipe;
    EXPECT_EQ(counted, 1) << c.x;
  }
  RunningSeries s;
  s.Place(*s.arrows, 0, 120.f);
  s.arrows->CheckArrow(s.Code(0));
  EXPECT_TRUE(s.Logged("miss 120"));
}

TEST(ArrowController, AWrongDirectionIsAMissAndTheNextAnswerGoesToTheNextArrow) {
  RunningSeries s;
  s.Place(*s.arrows, 0, 0.f);
  s.Place(*s.arrows, 1, 60.f);
  s.arrows->CheckArrow(s.Code(0) % 4 + 1);
  EXPECT_EQ(s.arrows->countMissSwipe, 1);
  EXPECT_EQ(s.Colour(0), engine::colors::red);
  EXPECT_TRUE(s.Logged("--------------------wrong way--------------------"));
  s.arrows->CheckArrow(s.Code(1));
  EXPECT_EQ(s.arrows->countGoodSwipe, 1);
  EXPECT_EQ(s.Colour(1), engine::colors::green);
  EXPECT_EQ(s.arrows->curArrowId, s.Code(1));
}

TEST(ArrowController, AnArrowPastTheCentreUnansweredIsMissedOnePerFrame) {
  RunningSeries s;
  s.Place(*s.arrows, 0, -180.f);  // exactly 1.5 x badRange: not yet
  s.Place(*s.arrows, 1, -500.f);
  s.Frame();
  EXPECT_EQ(s.arrows->countMissSwipe, 0);
  s.Place(*s.arrows, 0, -180.01f);
  s.Frame();
  EXPECT_EQ(s.arrows->countMissSwipe, 1);
  EXPECT_EQ(s.arrows->nextArrowToCheckId, 1);
  EXPECT_EQ(s.Colour(0), engine::colors::red);
  EXPECT_TRUE(s.Logged("skipArrow"));
  s.Frame();  // the second arrow waited its turn
  EXPECT_EQ(s.arrows->countMissSwipe, 2);
  EXPECT_EQ(s.arrows->nextArrowToCheckId, 2);
}

TEST(ArrowController, ASeriesSlidesFiveArrowsAcrossAndEndsAfterThirteenPointNineSeconds) {
  MiniGameScene s;
  ArrowController* arrows = s.MakeArrows();
  s.Frame();
  EXPECT_FALSE(arrows->arrowContainerGO->activeSelf())
      << "hidden until a series shows its first arrow";
  arrows->StartSpawn();
  s.Run(2.35);
  EXPECT_FALSE(arrows->arrowContainerGO->activeSelf());
  EXPECT_EQ(s.arrowsMade, 0);
  s.Run(0.1);
  EXPECT_TRUE(arrows->arrowContainerGO->activeSelf());
  ASSERT_EQ(s.arrowsMade, 1);
  // In from 1.4 screen widths to the right, heading for 1.4 widths to the left.
  const float x = arrows->spawnedArrowsTransforms[0]->anchoredPosition().x;
  EXPECT_GT(x, 1700.f);
  EXPECT_LE(x, 1.4f * 1280.f);
  EXPECT_GE(arrows->arrowsIds[0], 1);
  EXPECT_LE(arrows->arrowsIds[0], 4);
  s.Run(6.0);
  EXPECT_EQ(s.arrowsMade, 5);
  EXPECT_EQ(arrows->arrowsIds[4] == 0, false);
  // Left alone, every arrow is missed as it gets past the centre.
  s.Run(13.9 - 2.45 - 6.0 - 0.1);
  EXPECT_EQ(s.ends, 0);
  EXPECT_EQ(arrows->countMissSwipe, 5);
  s.Run(0.15);
  EXPECT_EQ(s.ends, 1);
  EXPECT_FALSE(arrows->arrowContainerGO->activeSelf());

  // Answers with no arrow waiting only log; counters carry over into the next series.
  arrows->CheckArrow(1);
  EXPECT_TRUE(s.Logged("-----------------notdeclare---------------------"));
  EXPECT_EQ(arrows->countMissSwipe, 5);
  arrows->StartSpawn();
  EXPECT_EQ(arrows->nextArrowToCheckId, 0);
  s.Run(14.0);
  EXPECT_EQ(s.ends, 2);
  EXPECT_EQ(arrows->countMissSwipe, 10);
  arrows->ZeroCountSwipe();
  EXPECT_EQ(arrows->countMissSwipe, 0);
}

TEST(ArrowController, CancellingBeforeTheFirstArrowShowsNothingAndLaterDoesNothing) {
  MiniGameScene s;
  ArrowController* arrows = s.MakeArrows();
  s.Frame();
  arrows->StartSpawn();
  s.Run(2.0);
  arrows->DeactiveSpawnArrow();
  s.Run(14.0);
  EXPECT_EQ(s.arrowsMade, 0);
  EXPECT_EQ(s.ends, 0);
  EXPECT_FALSE(arrows->arrowContainerGO->activeSelf());

  arrows->StartSpawn();  // a new series forgets the cancel
  s.Run(3.0);
  arrows->DeactiveSpawnArrow();
  s.Run(11.0);
  EXPECT_EQ(s.arrowsMade, 5);
  EXPECT_EQ(s.ends, 1);
}

TEST(ArrowController, AGradeTextFloatsAHundredUpInTheLanguageAndIsGoneAfterASecond) {
  RunningSeries s;
  s.Place(*s.arrows, 0, 0.f);
  s.arrows->CheckArrow(s.Code(0));
  engine::GameObject* text = s.arrows->spawnedArrowInfoTextTransform.get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->transform().parent(), s.arrows->arrowInfoTextTransform->transform().parent());
  EXPECT_EQ(s.GradeTexts(), std::vector<std::string>{"Perfect"});
  const float startY = text->transform().localPosition.y;
  EXPECT_FLOAT_EQ(startY, 50.f);
  s.Run(0.95);
  EXPECT_NEAR(text->transform().localPosition.y, startY + 100.f, 2.f);
  s.Run(0.1);
  EXPECT_EQ(s.arrows->spawnedArrowInfoTextTransform.get(), nullptr);
  EXPECT_TRUE(s.GradeTexts().empty());
}
