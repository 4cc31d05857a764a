// The three UI gradients, through the graphic's own mesh building as the draw list calls it.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/effects/Gradient.h"
#include "game/effects/GradientLeftRight.h"
#include "game/effects/GradientUpd.h"

namespace {

using engine::Color;
using engine::ui::UIVertex;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kClear{0, 0, 0, 0};

void ExpectColor(const Color& got, const Color32& want, const char* where) {
  const Color w = want.ToColor();
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(got[c], w[c], 1e-3f) << where << " channel " << c;
}

// An image on a canvas; the quad comes back bottom-left, top-left, top-right, bottom-right.
struct UiElement {
  UiElement() {
    engine::GameObject* canvas = e.CreateGameObject("Canvas");
    canvas->AddComponent<engine::ui::Canvas>();
    object = e.CreateGameObject("Element", canvas);
    image = object->AddComponent<engine::ui::Image>();
    image->SetColor({0.3f, 0.3f, 0.3f, 1.f});
  }
  std::vector<UIVertex> Quad() const { return image->BuildMesh({-50.f, -20.f, 100.f, 40.f}); }

  engine::Engine e;
  engine::GameObject* object = nullptr;
  engine::ui::Image* image = nullptr;
};

}  // namespace

TEST(Gradient, ColoursBottomToTopInPlaceOfTheImageColour) {
  UiElement ui;
  auto* g = ui.object->AddComponent<Gradient>();
  g->topColor = kRed;
  g->bottomColor = kBlue;
  const auto quad = ui.Quad();
  ASSERT_EQ(quad.size(), 4u);
  ExpectColor(quad[0].color, kBlue, "bottom left");
  ExpectColor(quad[1].color, kRed, "top left");
  ExpectColor(quad[2].color, kRed, "top right");
  ExpectColor(quad[3].color, kBlue, "bottom right");

  // Between the ends by height; a flat mesh takes the bottom colour instead of dividing by 0.
  std::vector<UIVertex> mesh{{{0.f, 0.f}}, {{0.f, 10.f}}, {{0.f, 40.f}}};
  g->ModifyMesh(mesh);
  EXPECT_NEAR(mesh[1].color.r, 0.25f, 1e-3f);
  EXPECT_NEAR(mesh[1].color.b, 0.75f, 1e-3f);
  std::vector<UIVertex> flat{{{0.f, 5.f}}, {{10.f, 5.f}}};
  g->ModifyMesh(flat);
  ExpectColor(flat[1].color, kBlue, "flat");

  // A disabled effect leaves the image its own colour.
  g->SetEnabled(false);
  EXPECT_NEAR(ui.Quad()[1].color.r, 0.3f, 1e-5f);
}

TEST(GradientLeftRight, FadesFromTheLeftEdgeToTheRight) {
  UiElement ui;
  auto* g = ui.object->AddComponent<GradientLeftRight>();
  EXPECT_EQ(g->leftColor, colors32::white);
  EXPECT_EQ(g->rightColor, colors32::black);
  g->leftColor = kClear;
  g->rightColor = kGreen;
  const auto quad = ui.Quad();
  ExpectColor(quad[0].color, kClear, "bottom left");
  ExpectColor(quad[1].color, kClear, "top left");
  ExpectColor(quad[2].color, kGreen, "top right");
  std::vector<UIVertex> mesh{{{-10.f, 0.f}}, {{0.f, 0.f}}, {{10.f, 0.f}}};
  g->ModifyMesh(mesh);
  EXPECT_NEAR(mesh[1].color.a, 0.5f, 1e-3f);
  EXPECT_NEAR(mesh[1].color.g, 0.5f, 1e-3f);
}

// The stop a vertex blends from follows its place in the vertex order; the blend itself is
// its x across the mesh times the number of stops, clamped.
TEST(GradientUpd, PicksStopsByVertexOrderAndBlendsByX) {
  struct Case {
    const char* name;
    std::vector<Color32> stops;
    std::vector<Color32> want;  // bottom-left, top-left, top-right, bottom-right
  };
  const Color32 kWhite = colors32::white;
  const std::vector<Case> cases{
      {"two stops", {kRed, kBlue}, {kRed, kRed, kBlue, kBlue}},
      {"three stops on a quad skip the middle", {kRed, kGreen, kBlue}, {kRed, kRed, kBlue, kBlue}},
      {"four stops", {kRed, kGreen, kWhite, kBlue}, {kRed, kGreen, kBlue, kBlue}},
      {"one stop is flat", {kGreen}, {kGreen, kGreen, kGreen, kGreen}},
  };
  for (const Case& c : cases) {
    UiElement ui;
    ui.object->AddComponent<GradientUpd>()->Colors = c.stops;
    const auto quad = ui.Quad();
    for (std::size_t i = 0; i < 4; ++i) ExpectColor(quad[i].color, c.want[i], c.name);
  }

  // On a finer mesh the blend reaches the next stop a stop's width in.
  GradientUpd g;
  g.Colors = {kRed, kBlue};
  std::vector<UIVertex> row{{{0.f, 0.f}}, {{10.f, 0.f}}, {{60.f, 0.f}}, {{100.f, 0.f}}};
  g.ModifyMesh(row);
  EXPECT_NEAR(row[1].color.b, 0.2f, 1e-3f);  // 0.1 of the width x 2 stops
  ExpectColor(row[2].color, kBlue, "past the first stop's width");

  // No stops: the image keeps its own colour.
  UiElement bare;
  bare.object->AddComponent<GradientUpd>();
  EXPECT_NEAR(bare.Quad()[0].color.r, 0.3f, 1e-5f);
}
