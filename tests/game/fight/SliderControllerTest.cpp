#include "game/match/fight/SliderController.h"

#include <gtest/gtest.h>

#include "MiniGameFixture.h"

namespace {

struct OpenBar : MiniGameScene {
  OpenBar() {
    slides = MakeSlides();
    Frame();
    slides->SpawnSlides();
  }
  // Deals the given zones by hand, as a test of grading needs them.
  void Deal(std::initializer_list<bool> goodness) { slides->cellsGoodness.assign(goodness); }
  SliderController* slides = nullptr;
};

}  // namespace

TEST(SliderController, OpensWithADealAndStartsTheHandleAfterThreeSeconds) {
  OpenBar s;
  EXPECT_TRUE(s.slides->SlidesGO->activeSelf());
  EXPECT_EQ(s.slides->zoneTransforms.size(), 9u);
  EXPECT_FLOAT_EQ(s.slides->cellWidth, 600.f / 9.f);
  // The zones are laid edge to edge across the bar, and the slider spans it.
  EXPECT_NEAR(s.slides->zoneTransforms[0]->anchoredPosition().x, -300.f + 600.f / 18.f, 1e-3f);
  EXPECT_NEAR(s.slides->zoneTransforms[8]->anchoredPosition().x, 300.f - 600.f / 18.f, 1e-3f);
  EXPECT_NEAR(s.slides->zoneTransforms[4]->size().x, 600.f / 9.f, 1e-3f);
  EXPECT_FLOAT_EQ(engine::ui::RectTransform::Of(*s.slides->slider->gameObject()).size().x, 600.f);
  for (std::size_t i = 0; i < 9; ++i) {
    const engine::Color c = s.slides->zoneImages[i]->color();
    EXPECT_EQ(
        c, s.slides->cellsGoodness[i] ? engine::Color(0, 1, 0, 0.6f) : engine::Color(1, 0, 0, 0.6f))
        << i;
  }

  s.Run(2.9);
  EXPECT_FALSE(s.catchButton->activeSelf()) << "no press can come before the handle moves";
  EXPECT_EQ(s.slides->slider->value(), 0.f);
  s.Run(0.2);
  EXPECT_TRUE(s.catchButton->activeSelf());
  EXPECT_TRUE(s.slides->isNeedGo);
  // One value a second, up to the end and back down.
  s.Run(0.5);
  EXPECT_NEAR(s.slides->slider->value(), 0.6f, 0.04f);
  s.Run(0.8);  // up to the end and 0.4 back
  EXPECT_FALSE(s.slides->isUpMove);
  EXPECT_NEAR(s.slides->slider->value(), 0.6f, 0.05f);
}

TEST(SliderController, APressGradesTheZoneUnderTheHandle) {
  struct Case {
    float value;
    int zone;
  };
  // The top of the travel belongs to the ninth zone; 0.5 is the middle one.
  for (const Case& c :
       {Case{0.f, 0}, Case{0.5f, 4}, Case{0.999f, 8}, Case{1.f, 8}, Case{0.12f, 1}}) {
    OpenBar s;
    std::vector<bool> goodness(9, false);
    goodness[static_cast<std::size_t>(c.zone)] = true;
    s.slides->cellsGoodness = goodness;
    s.slides->slider->SetValue(c.value);
    s.slides->OnCatchButtonClick();
    EXPECT_EQ(s.slides->goodTries, 1) << c.value;
    EXPECT_EQ(s.slides->badTries, 0) << c.value;
    EXPECT_EQ(s.GradeTexts(), std::vector<std::string>{"Good"}) << c.value;
  }
  OpenBar s;
  s.Deal({true, true, true, true, false, true, true, true, true});
  s.slides->slider->SetValue(0.5f);
  s.slides->OnCatchButtonClick();
  EXPECT_EQ(s.slides->badTries, 1);
  EXPECT_FLOAT_EQ(s.slides->tempFloat, 4.5f);
}

TEST(SliderController, EveryDealHasAGoodZoneAndADrawAtTheChanceIsBad) {
  MiniGameScene s;
  SliderController* slides = s.MakeSlides();
  s.Frame();
  // No draw can be below a chance of 0: the first eight are bad, so the last is made good.
  slides->goodChance = 0.f;
  for (int deal = 0; deal < 20; ++deal) {
    slides->SetZones();
    for (std::size_t i = 0; i < 8; ++i) ASSERT_FALSE(slides->cellsGoodness[i]);
    ASSERT_TRUE(slides->cellsGoodness[8]);
    ASSERT_EQ(slides->tempInt, 1);
  }
  slides->goodChance = 1.1f;
  slides->SetZones();
  EXPECT_EQ(slides->tempInt, 9);

  // The bar's two ends fade outwards in their own colour: the first zone to its left edge,
  // the last to its right, so no seam shows inside the bar.
  const auto* first = slides->zoneImages[0]->GetComponent<GradientLeftRight>();
  EXPECT_EQ(first->rightColor, Color32::From(slides->zoneImages[0]->color()));
  EXPECT_EQ(first->leftColor.a, 0);
  EXPECT_EQ(first->leftColor.g, first->rightColor.g);
  const auto* last = slides->zoneImages[8]->GetComponent<GradientLeftRight>();
  EXPECT_EQ(last->leftColor, Color32::From(slides->zoneImages[8]->color()));
  EXPECT_EQ(last->rightColor.a, 0);
  EXPECT_EQ(last->rightColor.r, last->leftColor.r);
}

TEST(SliderController, TheThirdPressEndsTheSeriesBeforeTheBarCloses) {
  OpenBar s;
  s.Run(3.5);
  std::vector<std::vector<bool>> deals{s.slides->cellsGoodness};
  s.slides->OnCatchButtonClick();
  s.slides->OnCatchButtonClick();
  EXPECT_EQ(s.slides->currentTry, 2);
  EXPECT_EQ(s.ends, 0);
  EXPECT_TRUE(s.slides->isNeedGo) << "the handle keeps moving between tries";
  s.Run(0.3);
  const float before = s.slides->slider->value();
  ASSERT_GT(before, 0.f);
  s.slides->OnCatchButtonClick();
  EXPECT_EQ(s.ends, 1);
  EXPECT_TRUE(s.endSawPanel);
  EXPECT_FLOAT_EQ(s.endSawValue, before);
  EXPECT_EQ(s.slides->slider->value(), 0.f);
  EXPECT_FALSE(s.slides->isNeedGo);
  EXPECT_FALSE(s.slides->SlidesGO->activeSelf());
  EXPECT_FALSE(s.catchButton->activeSelf()) << "the end hides the catch button";
  EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 3);

  // Counters carry over into the next series until cleared.
  s.slides->SpawnSlides();
  EXPECT_EQ(s.slides->currentTry, 0);
  EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 3);
  s.slides->ZeroTries();
  EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 0);
}
