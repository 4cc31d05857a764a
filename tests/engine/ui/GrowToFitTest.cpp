// A panel laid out for a wide screen grows into the room an upright one leaves it, evenly and
// no further than the room's width or height allows, and its buttons are pressed where they
// are drawn; on a wide screen it keeps its size.

#include "engine/ui/GrowToFit.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace {

struct GrowToFitTest : uitest::UiFixture {
  int clicks = 0;
  engine::GameObject* Panel(glm::vec2 room) {
    // The room stands for an upright or a wide screen; the layer covers it, as a modal does.
    engine::GameObject* screen = MakeRect("Screen", canvasObject, {0.f, 0.f}, room);
    engine::GameObject* layer = MakeRect("Layer", screen, {0.f, 0.f}, room);
    engine::GameObject* box = MakeImage("Box", layer, {0.f, 0.f}, {400.f, 300.f});
    MakeButton("Button", layer, {180.f, 0.f}, {40.f, 40.f}, &clicks);
    auto* grow = layer->AddComponent<engine::ui::GrowToFit>();
    grow->fitted = &engine::ui::RectTransform::Of(*box);
    Frames(1);
    return layer;
  }
};

TEST_F(GrowToFitTest, AnUprightRoomGrowsThePanelToItsWidthAndTapsFollow) {
  // Only the box must fit: 720 * 0.94 / 400 across, against 1280 * 0.9 / 300 down.
  engine::GameObject* layer = Panel({720.f, 1280.f});
  const float scale = 720.f * 0.94f / 400.f;
  EXPECT_FLOAT_EQ(layer->transform().localScale.x, scale);
  EXPECT_FLOAT_EQ(layer->transform().localScale.y, scale);
  MouseTap(Screen({180.f * scale, 0.f}));
  EXPECT_EQ(clicks, 1) << "the button is pressed where it is drawn";
  MouseTap(Screen({180.f, 0.f}));
  EXPECT_EQ(clicks, 1) << "and not where it would be unscaled";
}

TEST_F(GrowToFitTest, AWideRoomKeepsThePanelsSize) {
  engine::GameObject* layer = Panel({1280.f, 720.f});
  EXPECT_FLOAT_EQ(layer->transform().localScale.x, 1.f);
}

}  // namespace
