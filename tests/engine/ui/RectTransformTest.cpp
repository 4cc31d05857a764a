#include <gtest/gtest.h>

#include "UiFixture.h"

namespace {

using engine::ui::RectTransform;
using uitest::UiFixture;

void ExpectRect(const engine::ui::Rect& r, float x, float y, float w, float h) {
  EXPECT_NEAR(r.x, x, 1e-3f);
  EXPECT_NEAR(r.y, y, 1e-3f);
  EXPECT_NEAR(r.width, w, 1e-3f);
  EXPECT_NEAR(r.height, h, 1e-3f);
}

struct RectTransformTest : UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotAndSizeOnTheReferenceCanvas) {
  // Centred 200 x 100 box, 100 right and 50 up of the centre.
  auto& box = RectTransform::Of(*MakeRect("Box", canvasObject, {100, 50}, {200, 100}));
  ExpectRect(box.canvasRect(), 640, 360, 200, 100);
  ExpectRect(box.screenRect(), 640, 360, 200, 100);

  // Stretched over the box with a 10-unit inset, pivot at its bottom-left corner.
  auto& inset = RectTransform::Of(*MakeRect("Inset", box.gameObject(), {10, 10}, {-20, -20}));
  inset.anchorMin = {0, 0};
  inset.anchorMax = {1, 1};
  inset.pivot = {0, 0};
  ExpectRect(inset.canvasRect(), 650, 370, 180, 80);
  ExpectRect(inset.rect(), 0, 0, 180, 80);

  // Anchored to the top-right corner of the canvas, hanging below and left of it.
  auto& corner = RectTransform::Of(*MakeRect("Corner", canvasObject, {-5, -5}, {40, 30}));
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  ExpectRect(corner.canvasRect(), 1280 - 45, 720 - 35, 40, 30);
}

TEST_F(RectTransformTest, CanvasScalingMapsReferenceCoordinatesToTheScreen) {
  auto& box = RectTransform::Of(*MakeRect("Box", canvasObject, {150, 80}, {200, 100}));
  auto& corner = RectTransform::Of(*MakeRect("Corner", canvasObject, {0, 0}, {100, 100}));
  corner.anchorMin = corner.anchorMax = corner.pivot = {0, 0};

  struct Case {
    int w, h;
    float match;
    float scale;
  };
  const Case cases[] = {
      {1920, 1080, 0.5f, 1.5f},  // same aspect: every match gives the same scale
      {640, 360, 0.f, 0.5f},          {2560, 720, 0.f, 2.f},  // wider screen, following the width
      {2560, 720, 1.f, 1.f},                                  // ... following the height
      {2560, 720, 0.5f, 1.41421356f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    e.screen() = {c.w, c.h};
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
    const float s = c.scale;
    // Centre-anchored: its bottom-left corner, (50, 30) from the centre, scales about it.
    ExpectRect(box.screenRect(), c.w * 0.5f + 50 * s, c.h * 0.5f + 30 * s, 200 * s, 100 * s);
    // Corner-anchored: stays in the corner whatever the aspect.
    ExpectRect(corner.screenRect(), 0, 0, 100 * s, 100 * s);
  }
  e.screen() = {0, 0};  // a minimised window must not divide by zero
  EXPECT_EQ(canvas->scaleFactor(), 1.f);
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransformAndTurnHitTesting) {
  auto& bar = RectTransform::Of(*MakeRect("Bar", canvasObject, {0, 0}, {200, 20}));
  EXPECT_TRUE(bar.ContainsScreenPoint({640 + 90, 360}));
  EXPECT_FALSE(bar.ContainsScreenPoint({640, 360 + 90}));
  bar.SetRotation(90);
  EXPECT_NEAR(bar.rotation(), 90, 1e-3f);
  EXPECT_NEAR(bar.transform().localEulerAngles().z, 90, 1e-3f);
  EXPECT_FALSE(bar.ContainsScreenPoint({640 + 90, 360}));
  EXPECT_TRUE(bar.ContainsScreenPoint({640, 360 + 90}));
  ExpectRect(bar.screenRect(), 630, 260, 20, 200);

  bar.SetRotation(0);
  bar.transform().localScale = {0.5f, 2.f, 1.f};
  ExpectRect(bar.screenRect(), 590, 340, 100, 40);
  // Moving through the Transform is moving the anchored position.
  bar.transform().localPosition = {10, 20, 0};
  EXPECT_EQ(bar.anchoredPosition(), glm::vec2(10, 20));
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsAccountsForStretch) {
  auto& panel = RectTransform::Of(*MakeRect("Panel", canvasObject, {0, 0}, {400, 300}));
  auto& fill = RectTransform::Of(*MakeRect("Fill", panel.gameObject(), {0, 0}, {0, 0}));
  fill.anchorMin = {0, 0};
  fill.anchorMax = {1, 1};
  EXPECT_EQ(fill.size(), glm::vec2(400, 300));
  fill.SetSizeWithCurrentAnchors({380, 100});
  EXPECT_EQ(fill.sizeDelta, glm::vec2(-20, -200));
  EXPECT_EQ(fill.size(), glm::vec2(380, 100));
}

}  // namespace
