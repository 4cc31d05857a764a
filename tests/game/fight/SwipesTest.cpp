#include "game/match/fight/Swipes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/game/fight/FightFixture.h"

namespace {

using Answer = Swipes::SwipeAnswer;

// The hint display with its three hint graphics; the HUD's part (clearing the awaited flag
// once an answer is in) is played by the recorder.
struct HintScene : FightScene {
  explicit HintScene(int hintCount = 3) {
    swipes = e.CreateGameObject("Swipes")->AddComponent<Swipes>();
    scenes::MatchWiring::Wire(*swipes, *match);
    for (int i = 0; i < hintCount; ++i) {
      hints.push_back(e.CreateGameObject("Hint" + std::to_string(i)));
      swipes->swipes.push_back(hints.back());
    }
    swipes->Answered.Connect([this](Answer a) {
      answers.push_back(a);
      match->swipeShowNow = false;
    });
    e.log().AddSink(log);
    Frame();  // Start hides the hints
  }

  // What the match does when it asks for a swipe.
  void Ask(int id) {
    match->swipeShowNow = true;
    swipes->ShowSwipe(id);
  }
  bool Shown(int id) const { return hints[static_cast<std::size_t>(id)]->activeSelf(); }
  int Warnings() const {
    int n = 0;
    for (const auto& entry : log->entries) n += entry.level == engine::LogLevel::Warning;
    return n;
  }

  Swipes* swipes = nullptr;
  std::vector<engine::GameObject*> hints;
  std::vector<Answer> answers;
  std::shared_ptr<engine::CaptureLogSink> log = std::make_shared<engine::CaptureLogSink>();
};

}  // namespace

TEST(Swipes, HintsStartHiddenAndAHintShowsForItsDurationThenExpiresAsWrong) {
  HintScene s;
  for (int id = 0; id < 3; ++id) EXPECT_FALSE(s.Shown(id));
  s.Ask(1);
  EXPECT_TRUE(s.Shown(1));
  EXPECT_EQ(s.swipes->swipeTurn, 1);
  s.Run(2.4);
  EXPECT_TRUE(s.Shown(1));
  EXPECT_TRUE(s.answers.empty());
  s.Run(0.2);
  EXPECT_FALSE(s.Shown(1));
  EXPECT_EQ(s.answers, std::vector<Answer>{Answer::Wrong});
  EXPECT_EQ(s.swipes->swipeTurn, 1);  // kept after the hint is gone
}

TEST(Swipes, JudgesTheAnswerAgainstTheHintShown) {
  const struct {
    int shown;
    int swiped;
    Answer expected;
  } cases[] = {
      {0, 0, Answer::Right}, {1, 1, Answer::Right}, {2, 2, Answer::Right},
      {0, 1, Answer::Wrong}, {1, 0, Answer::Wrong}, {1, 2, Answer::Wrong},
      {0, 4, Answer::Wrong}, {2, 4, Answer::Wrong},  // down never answers
  };
  for (const auto& c : cases) {
    HintScene s;
    SCOPED_TRACE(testing::Message() << c.shown << " answered by " << c.swiped);
    s.Ask(c.shown);
    s.swipes->CheckSwipe(c.swiped);
    EXPECT_FALSE(s.Shown(c.shown));
    EXPECT_EQ(s.answers, std::vector<Answer>{c.expected});
    s.Run(3);  // the expiry finds the answer already given
    EXPECT_EQ(s.answers.size(), 1u);
  }
}

TEST(Swipes, ARightAnswerToTheFinalHintLandsTheFish) {
  // A bobber out on the water, so that the match's landing reaches the rig and ends its cast.
  const auto fighting = [](HintScene& scene, bool finalHint) {
    scene.match->player->isFishing = true;
    scene.match->player->isBobberInRod = false;
    scene.match->endSwipe = finalHint;
    scene.Ask(finalHint ? 2 : 0);
  };
  HintScene s;
  fighting(s, true);
  s.swipes->CheckSwipe(2);
  EXPECT_EQ(s.answers, std::vector<Answer>{Answer::Landing});
  EXPECT_EQ(s.swipes->lastAnswer, Answer::Landing);
  EXPECT_FALSE(s.match->player->isFishing) << "the fight ended as a landing";

  HintScene wrong;
  fighting(wrong, true);
  wrong.swipes->CheckSwipe(4);
  EXPECT_EQ(wrong.answers, std::vector<Answer>{Answer::Wrong});
  EXPECT_TRUE(wrong.match->player->isFishing);

  // A right answer to a side hint lands nothing.
  HintScene side;
  fighting(side, false);
  side.swipes->CheckSwipe(0);
  EXPECT_EQ(side.answers, std::vector<Answer>{Answer::Right});
  EXPECT_TRUE(side.match->player->isFishing);
}

TEST(Swipes, ASwipeWhileNoHintIsAwaitedIsIgnored) {
  HintScene s;
  s.swipes->ShowSwipe(0);  // shown, but the match is not waiting
  s.swipes->CheckSwipe(1);
  EXPECT_TRUE(s.Shown(0));
  s.Run(3);
  EXPECT_TRUE(s.answers.empty());
}

TEST(Swipes, ANewerHintCancelsTheOlderOnesExpiry) {
  HintScene s;
  s.Ask(0);
  s.Run(1);
  s.Ask(1);
  s.Run(1.6);  // past the first hint's 2.5 s
  EXPECT_TRUE(s.answers.empty());
  EXPECT_TRUE(s.Shown(1));
  s.Run(1);  // past the second's
  EXPECT_EQ(s.answers, std::vector<Answer>{Answer::Wrong});
  EXPECT_FALSE(s.Shown(1));
}

TEST(Swipes, IdsOutsideTheHintListWarnAndTouchNothing) {
  {
    // The match asks before any hint was shown: there is no swipes[-1] to hide.
    HintScene s;
    s.match->swipeShowNow = true;
    s.swipes->CheckSwipe(0);
    EXPECT_EQ(s.answers, std::vector<Answer>{Answer::Wrong});
    EXPECT_EQ(s.Warnings(), 1);
  }
  {
    // A scene with only the side hints asked for the up hint: no graphic, but the hint still
    // expires, so the match is not left waiting.
    HintScene s(2);
    s.Ask(2);
    EXPECT_EQ(s.Warnings(), 1);
    EXPECT_FALSE(s.Shown(0));
    EXPECT_FALSE(s.Shown(1));
    s.Run(2.6);
    EXPECT_EQ(s.answers, std::vector<Answer>{Answer::Wrong});
    EXPECT_EQ(s.Warnings(), 2);
  }
}

TEST(Swipes, DescribesTheAwaitedHintAndItsSide) {
  HintScene s;
  EXPECT_EQ(*s.swipes->DescribeState(),
            (nlohmann::json{{"awaited", false}, {"side", "none"}, {"lastAnswer", ""}}));
  s.Ask(0);
  EXPECT_EQ(*s.swipes->DescribeState(),
            (nlohmann::json{{"awaited", true}, {"side", "left"}, {"lastAnswer", ""}}));
  s.swipes->CheckSwipe(0);
  EXPECT_EQ(*s.swipes->DescribeState(),
            (nlohmann::json{{"awaited", false}, {"side", "left"}, {"lastAnswer", "right"}}));
}
