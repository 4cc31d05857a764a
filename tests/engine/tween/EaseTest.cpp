#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::Evaluate;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-6) << i;
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-6) << i;
    EXPECT_NEAR(Evaluate(ease, -3), 0, 1e-6) << i;  // clamped
    EXPECT_NEAR(Evaluate(ease, 7), 1, 1e-6) << i;
  }
}

TEST(Ease, CurvesHaveTheirShape) {
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},   {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.5f, 0.5f},  {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InCubic, 0.5f, 0.125f},  {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.5f, 0.5f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5)
        << static_cast<int>(c.ease) << " at " << c.t;
  EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
  // The Back curves overshoot on their way.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.f);
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.f);
}
