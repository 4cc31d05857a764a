/*
 * Tests the casting slider, which one press shows and the next press throws with. While it is
 * shown, the handle sweeps between 0 and 1 in the direction held by modif, and the animation clip
 * is posed at the handle's value. Target placement and hit checking are also called directly, with
 * the handle set by hand, so those results do not depend on timing.
 */
#include "game/match/fight/StartFishingSliderController.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/render/LegacyAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

namespace {

// The casting slider as the scene lays it out, hidden, with its target at (0, 40). No match
// controller: the throw reaches nobody.
struct CastingScene {
  CastingScene() {
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    engine::GameObject* bar = e.CreateGameObject("Slider", canvas);
    slider = bar->AddComponent<engine::ui::Slider>();
    anim = bar->AddComponent<engine::LegacyAnimation>();
    // The clip is one second long and the handle runs from 0 to 1, so the handle's value can serve
    // as the clip time; the callback keeps the last time posed for comparison.
    anim->AddClip("SliderMove", 1.f, [this](float t) { posed = t; });
    engine::GameObject* target = e.CreateGameObject("Target", bar);
    image = target->AddComponent<engine::ui::Image>();
    // Must be set before the holder is activated: defaultPos is taken from here, and the first
    // test reads it without running a frame.
    engine::ui::RectTransform::Of(*target).SetAnchoredPosition({0.f, 40.f});
    bar->SetActive(false);

    engine::GameObject* holder = e.CreateGameObject("CastingSlider");
    // Inactive until the references are set, since adding the component to an active object would
    // wake it without them.
    holder->SetActive(false);
    casting = holder->AddComponent<StartFishingSliderController>();
    casting->slider = slider;
    casting->anim = anim;
    casting->targetImage = image;
    holder->SetActive(true);
  }
  void Run(double seconds) {
    const int frames = static_cast<int>(seconds * 60 + 0.5);
    for (int i = 0; i < frames; ++i) e.Step(1.0 / 60);
  }

  engine::Engine e;
  engine::ui::Slider* slider = nullptr;
  engine::LegacyAnimation* anim = nullptr;
  engine::ui::Image* image = nullptr;
  StartFishingSliderController* casting = nullptr;
  float posed = -1.f;
};

}  // namespace

TEST(StartFishingSliderController, FirstPressShowsTheSliderAndTheSecondThrows) {
  CastingScene s;
  EXPECT_EQ(s.casting->sliderGO.get(), s.slider->gameObject());
  EXPECT_EQ(s.casting->defaultPos, glm::vec2(0.f, 40.f));
  EXPECT_FALSE(s.casting->isShown());

  s.casting->Casting();
  EXPECT_TRUE(s.casting->isShown());
  EXPECT_EQ(s.slider->value(), 0.f);
  s.Run(0.5);
  EXPECT_EQ((*s.casting->DescribeState())["shown"], true);

  s.casting->Casting();
  EXPECT_FALSE(s.casting->isShown());
  EXPECT_TRUE(s.casting->IsInvoking("StartReelAudio"));
  // The second press leaves a delayed call pending; 1.05 s is enough for it to have fired.
  s.Run(1.05);
  EXPECT_FALSE(s.casting->IsInvoking("StartReelAudio"));
}

TEST(StartFishingSliderController, HandleSweepsBackAndForthAndDrivesTheClip) {
  CastingScene s;
  s.casting->Casting();
  // The handle covers one unit a second, so half a second brings it to 0.5.
  s.Run(0.5);
  EXPECT_NEAR(s.slider->value(), 0.5f, 1e-3f);
  EXPECT_NEAR(s.posed, s.slider->value(), 1e-5f);
  s.Run(0.5);
  EXPECT_NEAR(s.slider->value(), 1.f, 1e-3f);
  s.Run(0.5);
  // Half a second after the top it is back at 0.5. The tolerance is wider here because the turn
  // may cost a frame, about 0.017.
  EXPECT_NEAR(s.slider->value(), 0.5f, 2e-2f);
  EXPECT_EQ(s.casting->modif, -1.f);

  // Exactly 1 turns it downward on the next frame.
  s.slider->SetValue(1.f);
  s.casting->modif = 1.f;
  s.Run(1.0 / 60);
  EXPECT_LT(s.slider->value(), 1.f);
  EXPECT_EQ(s.casting->modif, -1.f);

  // Frozen while the game is paused.
  const float held = s.slider->value();
  s.e.clock().SetTimeScale(0.f);
  s.Run(0.5);
  EXPECT_EQ(s.slider->value(), held);
}

TEST(StartFishingSliderController, TargetLandsInTheMiddleThirdSinkingAndTiltingWithDistance) {
  CastingScene s;
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 200; ++i) {
    // Any value but 0 would do: it shows that placing the target also sends the handle back to the
    // start.
    s.slider->SetValue(0.7f);
    s.casting->SetTargetPosition();
    const glm::vec2 pos = s.casting->targetPos;
    lowest = std::min(lowest, pos.x);
    highest = std::max(highest, pos.x);
    ASSERT_GE(pos.x, -20.f);
    ASSERT_LE(pos.x, 20.f);
    // The drop grows with the distance from the centre: at x = 20 it is 28 * 40 / 330, about 3.4,
    // so y is about 36.6.
    EXPECT_FLOAT_EQ(pos.y, 40.f - 28.f * 2.f * std::abs(pos.x) / 330.f);
    const engine::ui::RectTransform& rect = s.image->rectTransform();
    EXPECT_EQ(rect.anchoredPosition(), pos);
    // At x = 20 the tilt is -25 * 40 / 240, about -4.17, which reads back as 355.83; remainder
    // brings it to -4.17 again.
    const float tilt = std::remainder(rect.rotation(), 360.f);  // read back as 0..360
    EXPECT_NEAR(tilt, -25.f * 2.f * pos.x / 240.f, 1e-3f);
    EXPECT_LE(std::abs(tilt), 25.f * 40.f / 240.f + 1e-3f);
    EXPECT_EQ(s.slider->value(), 0.f);
  }
  // With an even draw over 40 units, 200 tries all missing the outer 5 on one side has a chance of
  // about 3e-12.
  EXPECT_LT(lowest, -15.f);  // the whole range is drawn from, not one point
  EXPECT_GT(highest, 15.f);
}

TEST(StartFishingSliderController, AThrowHitsOnlyStrictlyInsideTheTarget) {
  CastingScene s;
  // The handle's place on the track is (value - 0.5) * 300: 0.4 is -30, inside, while 0.375 is
  // exactly -37.5, on the edge, which counts as a miss.
  s.casting->targetWidth = 75.f;  // edges at -37.5 and +37.5: handle values 0.375 and 0.625
  s.casting->targetPos = {0.f, 40.f};
  const struct {
    float value;
    bool hit;
  } cases[] = {{0.5f, true},    {0.4f, true},   {0.6f, true}, {0.375f, false},
               {0.625f, false}, {0.25f, false}, {0.f, false}, {1.f, false}};
  for (const auto& c : cases) {
    s.slider->SetValue(c.value);
    EXPECT_EQ(s.casting->CheckIsInTarget(), c.hit) << c.value;
  }
  s.casting->targetPos.x = 20.f;  // the target moved right: the centre of the track misses
  // The edges are now -17.5 and 57.5. Value 0.5 is at 0 and still hits; 0.4 is at -30, which hit
  // before the move and now falls left of the target.
  s.slider->SetValue(0.5f);
  EXPECT_TRUE(s.casting->CheckIsInTarget());
  s.slider->SetValue(0.4f);
  EXPECT_FALSE(s.casting->CheckIsInTarget());
}
