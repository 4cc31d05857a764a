#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::Toggle;
using uitest::UiFixture;

struct SliderTest : UiFixture {
  // A 300-wide bar centred on the screen; the fill area and handle area match the bar.
  engine::GameObject* bar = MakeImage("Bar", canvasObject, {0, 0}, {300, 20});
  Slider* slider = bar->AddComponent<Slider>();
  std::vector<float> heard;

  SliderTest() {
    slider->onValueChanged.Connect([this](float v) { heard.push_back(v); });
    engine::GameObject* area = MakeRect("FillArea", bar, {0, 0}, {0, 0});
    auto& areaRt = RectTransform::Of(*area);
    areaRt.anchorMin = {0, 0};
    areaRt.anchorMax = {1, 1};
    slider->fillRect = &RectTransform::Of(*MakeImage("Fill", area, {0, 0}, {0, 0}));
    slider->handleRect = &RectTransform::Of(*MakeImage("Handle", area, {0, 0}, {10, 20}));
  }
};

TEST_F(SliderTest, ClampsRoundsAndNotifiesOnlyOnChange) {
  slider->SetValue(5.f);
  EXPECT_EQ(slider->value(), 1.f);
  slider->SetValue(1.f);  // no change, no callback
  slider->SetValue(-3.f);
  slider->SetValue(std::numeric_limits<float>::quiet_NaN());  // ignored, not stored
  EXPECT_EQ(slider->value(), 0.f);
  EXPECT_EQ(heard, (std::vector<float>{1.f, 0.f}));

  heard.clear();
  slider->SetMaxValue(10.f);
  slider->SetWholeNumbers(true);
  slider->SetValue(6.4f);
  EXPECT_EQ(slider->value(), 6.f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
  slider->SetMaxValue(4.f);  // a narrower range pulls the value in, and says so
  EXPECT_EQ(slider->value(), 4.f);
  slider->SetValueWithoutNotify(2.f);
  EXPECT_EQ(slider->value(), 2.f);
  EXPECT_EQ(heard, (std::vector<float>{6.f, 4.f}));

  slider->SetMinValue(4.f);  // an empty range
  EXPECT_EQ(slider->value(), 4.f);
  EXPECT_EQ(slider->normalizedValue(), 0.f);
}

TEST_F(SliderTest, FillAndHandleShowTheValueAndThePointerSetsIt) {
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
  EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
  EXPECT_NEAR(slider->handleRect->screenCenter().x, 640 - 150 + 75, 1e-3f);

  heard.clear();
  MouseDrag(Screen({75, 0}), Screen({75, 0}));  // three quarters along
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // Dragging beyond the end holds the value at the end.
  input.PushMouseDown(Screen({0, 0}));
  input.PushMouseMove(Screen({400, 0}));
  Frames(2);
  EXPECT_EQ(slider->value(), 1.f);
  input.PushMouseUp(Screen({400, 0}));
  Frames();
  EXPECT_EQ(heard, (std::vector<float>{0.75f, 0.5f, 1.f}));

  slider->interactable = false;
  MouseTap(Screen({-150, 0}));
  EXPECT_EQ(slider->value(), 1.f);
}

TEST_F(SliderTest, RightToLeftAndVerticalDirections) {
  slider->direction = Slider::Direction::RightToLeft;
  slider->SetValue(0.25f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMin.x, 0.75f);
  EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.f);
  MouseTap(Screen({-75, 0}));  // a quarter from the left is three quarters from the start
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
}

struct ToggleTest : UiFixture {};

TEST_F(ToggleTest, ClickFlipsItAndTheCheckMarkFollows) {
  engine::GameObject* box = MakeImage("Toggle", canvasObject, {0, 0}, {40, 40});
  auto* toggle = box->AddComponent<Toggle>();
  auto* check = MakeImage("Check", box, {0, 0}, {30, 30})->GetComponent<engine::ui::Image>();
  toggle->graphic = check;
  std::vector<bool> heard;
  toggle->onValueChanged.Connect([&](bool on) { heard.push_back(on); });

  EXPECT_TRUE(toggle->isOn());
  MouseTap(Screen({0, 0}));  // on the check mark: the click bubbles to the toggle
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  EXPECT_TRUE(events.ClickObject(*box));  // the box's own image is still there to hit
  EXPECT_TRUE(check->enabled());
  toggle->SetIsOn(true);  // already on: no news
  toggle->SetIsOnWithoutNotify(false);
  EXPECT_FALSE(check->enabled());
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
  toggle->interactable = false;
  MouseTap(Screen({0, 0}));
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
