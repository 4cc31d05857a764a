// The fight's assists: each step changes only its own knob, off is the scene's own tuning, and
// a step set during a match reaches the match, the swipe hints and the band on the bar.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/RectTransform.h"
#include "game/feedback/TensionBandMarks.h"
#include "game/match/controller/GameController.h"
#include "game/match/fight/FightAssists.h"
#include "game/match/fight/Swipes.h"
#include "game/settings/GameSettings.h"
#include "../scenes/SceneFixture.h"

namespace {

using Tuning = FightAssists::Tuning;
using Levels = FightAssists::Levels;

// A made-up tuning for the pure calculations, with no scene needed. The band is centred on 0.5,
// the two pulls are equal and opposite, and a 2.5 s window in every 5 s leaves room to lengthen
// it.
Tuning Base() {
  Tuning t;
  t.bandLow = 0.35f;
  t.bandHigh = 0.65f;
  t.playerPull = 0.3f;
  t.fishPull = -0.3f;
  t.linePerTension = 15.f;
  t.swipeWindow = 2.5f;
  t.swipeEvery = 5.f;
  return t;
}

// Compares the six knobs that the assists move; swipeEvery is not among them. The text in what
// names the failing case.
void ExpectSame(const Tuning& a, const Tuning& b, const char* what) {
  EXPECT_FLOAT_EQ(a.bandLow, b.bandLow) << what;
  EXPECT_FLOAT_EQ(a.bandHigh, b.bandHigh) << what;
  EXPECT_FLOAT_EQ(a.playerPull, b.playerPull) << what;
  EXPECT_FLOAT_EQ(a.fishPull, b.fishPull) << what;
  EXPECT_FLOAT_EQ(a.linePerTension, b.linePerTension) << what;
  EXPECT_FLOAT_EQ(a.swipeWindow, b.swipeWindow) << what;
}

}  // namespace

TEST(FightAssists, EachAssistMovesOnlyItsOwnKnobAndOffIsTheTuningAsItWas) {
  const Tuning base = Base();
  // Empty levels mean step 0 for all three assists. In the braces below, the order is band, drift,
  // swipe.
  ExpectSame(FightAssists::Assisted(base, {}), base, "all off");

  for (int step = 1; step <= GameSettings::kAssistSteps; ++step) {
    const Tuning band = FightAssists::Assisted(base, {step, 0, 0});
    EXPECT_LT(band.bandLow, base.bandLow);
    EXPECT_GT(band.bandHigh, base.bandHigh);
    // The sum of the limits is twice the middle, so an unchanged sum means both sides moved
    // equally. For example, 0.35 and 0.65 could become 0.30 and 0.70, and both pairs add up to 1.
    EXPECT_NEAR(band.bandLow + band.bandHigh, base.bandLow + base.bandHigh, 1e-6f)
        << "the band widens about its middle";
    // Putting the band's own knobs back leaves a copy in which any other change made by this
    // assist would show up. The drift and swipe checks reuse the same method.
    Tuning rest = band;
    rest.bandLow = base.bandLow;
    rest.bandHigh = base.bandHigh;
    ExpectSame(rest, base, "the band assist");

    const Tuning drift = FightAssists::Assisted(base, {0, step, 0});
    // Both pulls get weaker, which means closer to 0: the player's positive pull falls, while the
    // fish's negative one rises.
    EXPECT_LT(drift.playerPull, base.playerPull);
    EXPECT_GT(drift.fishPull, base.fishPull);
    // The line's speed is line-per-tension times the pull: the reel is not slowed with it.
    EXPECT_NEAR(drift.playerPull * drift.linePerTension, base.playerPull * base.linePerTension,
                1e-4f);
    // The base product is -0.3 x 15 = -4.5. If a step halved the pull to -0.15, line-per-tension
    // would have to double to 30. One factor serves both pulls, so they must shrink in the same
    // proportion.
    EXPECT_NEAR(drift.fishPull * drift.linePerTension, base.fishPull * base.linePerTension, 1e-4f);
    rest = drift;
    rest.playerPull = base.playerPull;
    rest.fishPull = base.fishPull;
    // Line-per-tension belongs to the drift assist too, since it makes up for the weaker pulls.
    rest.linePerTension = base.linePerTension;
    ExpectSame(rest, base, "the drift assist");

    const Tuning swipe = FightAssists::Assisted(base, {0, 0, step});
    EXPECT_GT(swipe.swipeWindow, base.swipeWindow);
    rest = swipe;
    rest.swipeWindow = base.swipeWindow;
    ExpectSame(rest, base, "the swipe assist");
  }
  // Steps grow each knob further.
  EXPECT_LT(FightAssists::Assisted(base, {3, 3, 3}).bandLow,
            FightAssists::Assisted(base, {2, 2, 2}).bandLow);
  EXPECT_GT(FightAssists::Assisted(base, {3, 3, 3}).swipeWindow,
            FightAssists::Assisted(base, {2, 2, 2}).swipeWindow);
}

TEST(FightAssists, TheLimitsStayWithinReachAndTheHintsKeepAPause) {
  Tuning wide = Base();
  // These limits start close to the ends of the range, so the strongest step has little room to
  // widen them before 0 and 1.
  wide.bandLow = 0.1f;
  wide.bandHigh = 0.92f;
  const Tuning band = FightAssists::Assisted(wide, {3, 0, 0});
  EXPECT_GT(band.bandLow, 0.f) << "a slack line can still be lost";
  EXPECT_LT(band.bandHigh, 1.f) << "a tight line can still snap";
  EXPECT_FLOAT_EQ(band.bandLow, 0.05f);

  Tuning quick = Base();
  // A hint every 3 s with a 2.5 s window leaves a pause of 0.5 s. Even the strongest step must not
  // eat into it.
  quick.swipeEvery = 3.f;
  EXPECT_LE(FightAssists::Assisted(quick, {0, 0, 3}).swipeWindow, 2.5f)
      << "a longer window never runs into the next hint, and never comes out shorter";
}

TEST(FightAssists, AStepSetDuringAMatchReachesTheFightAndTheBarAndOffRestoresIt) {
  scenes_test::SceneRun run;
  run.Load("game");
  run.Frames(2);
  GameController* match = GameController::insctance.get();
  ASSERT_NE(match, nullptr);
  Swipes* swipes = run.e.FindObjectOfType<Swipes>();
  TensionBandMarks* marks = run.e.FindObjectOfType<TensionBandMarks>();
  ASSERT_NE(swipes, nullptr);
  ASSERT_NE(marks, nullptr);
  // The snapshot has to be taken before any assist key is written. It is both the base for the
  // expected values and what the match must return to at the end.
  Tuning before;
  before.bandLow = match->minGoodTendion;
  before.bandHigh = match->maxGoodTension;
  before.playerPull = match->tensionModifPlayer;
  before.fishPull = match->tensionModifFish;
  before.linePerTension = match->changeDistanceModif;
  before.swipeWindow = swipes->standardDuration;
  before.swipeEvery = match->swypeTime;

  // The three steps differ, so a mix-up between the keys would give wrong values below.
  run.e.prefs().SetInt(GameSettings::AssistBandKey, 2);
  run.e.prefs().SetInt(GameSettings::AssistDriftKey, 1);
  run.e.prefs().SetInt(GameSettings::AssistSwipeKey, 3);
  // One frame is all the running match gets to pick up the new steps; the scene is not loaded
  // again.
  run.Frames(1);
  const Tuning want = FightAssists::Assisted(before, {2, 1, 3});
  EXPECT_FLOAT_EQ(match->minGoodTendion, want.bandLow);
  EXPECT_FLOAT_EQ(match->maxGoodTension, want.bandHigh);
  EXPECT_FLOAT_EQ(match->tensionModifPlayer, want.playerPull);
  EXPECT_FLOAT_EQ(match->changeDistanceModif, want.linePerTension);
  EXPECT_FLOAT_EQ(swipes->standardDuration, want.swipeWindow);
  EXPECT_FLOAT_EQ(marks->low, want.bandLow) << "the bar's caution follows the wider band";
  // Anchors are fractions of the parent's height, and tension limits lie between 0 and 1, so a
  // limit serves as an anchor's y without conversion.
  EXPECT_FLOAT_EQ(marks->bandArea->anchorMin.y, want.bandLow) << "and so does the band drawn";
  EXPECT_FLOAT_EQ(marks->highEdge->anchorMax.y, want.bandHigh);

  for (const std::string& key :
       {GameSettings::AssistBandKey, GameSettings::AssistDriftKey, GameSettings::AssistSwipeKey})
    run.e.prefs().SetInt(key, 0);
  run.Frames(1);
  // With every step back at 0 the snapshot values must return, so the scene's own tuning has to be
  // kept while assisted values are in force.
  EXPECT_FLOAT_EQ(match->minGoodTendion, before.bandLow);
  EXPECT_FLOAT_EQ(match->maxGoodTension, before.bandHigh);
  EXPECT_FLOAT_EQ(match->tensionModifPlayer, before.playerPull);
  EXPECT_FLOAT_EQ(match->tensionModifFish, before.fishPull);
  EXPECT_FLOAT_EQ(match->changeDistanceModif, before.linePerTension);
  EXPECT_FLOAT_EQ(swipes->standardDuration, before.swipeWindow);
  EXPECT_FLOAT_EQ(marks->lowEdge->anchorMin.y, before.bandLow);
}
