/*
 * Draws shop pictures out of plain UI images, each picture a list of coloured bars and ellipses.
 * BuildGearPicture makes a fixed set of layers once, and PaintGear restyles those same layers
 * whenever another item is to be shown, so it needs a picture built earlier. Float, Reel and Bait
 * turn an item index into shapes; they keep no state, and the order of their lists is the drawing
 * order, back to front.
 */
#include "scenes/menu/GearPictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/UiBuilder.h"

namespace scenes {

namespace {

namespace a = anchors;
using engine::Color;

// The longest lists, the reel and the frog, have seven shapes, so one layer stays spare. PaintGear
// stops at the last layer, so a list of more than eight would lose its end without any error.
constexpr int kLayers = 8;

// One shape of a picture, on a 120-unit square centred on the picture's middle.
struct Shape {
  const char* sprite;  // "circle" for an ellipse, "" for a bar
  Color color;
  // The centre is measured from the picture's middle with y pointing up; both are in units of the
  // 120 square, not of the canvas.
  glm::vec2 at, size;
  float rotation = 0.f;
};

constexpr Color kBlack{0.08f, 0.08f, 0.08f, 1.f};
constexpr Color kWhite{0.96f, 0.96f, 0.94f, 1.f};

// The floats of the water: round red and white, the long orange pencil, the squat yellow and
// black one with the glowing tip, each with the dark band the better ones wear.
std::vector<Shape> Float(int id) {
  static constexpr std::array<Color, 3> kTop{
      Color{0.9f, 0.1f, 0.08f, 1.f}, {1.f, 0.45f, 0.05f, 1.f}, {1.f, 0.85f, 0.1f, 1.f}};
  static constexpr std::array<glm::vec2, 3> kBody{
      glm::vec2{50.f, 50.f}, {30.f, 70.f}, {56.f, 42.f}};
  // An id outside the table draws the nearest entry: -1 gives float 0, and 5 gives float 2.
  const auto i = static_cast<std::size_t>(std::clamp(id, 0, 2));
  const Color top = kTop[i];
  const Color bottom = i == 2 ? kBlack : kWhite;
  const glm::vec2 body = kBody[i];
  // The parts are placed from the body's middle. For float 0, 50 high, the body spans -35 to 15,
  // the antenna 12 to 46 and the tip 44 to 54, so they overlap and no gap shows.
  const float mid = -10.f;
  std::vector<Shape> s = {
      {"", kBlack, {0.f, mid - body.y / 2.f - 10.f}, {4.f, 22.f}},  // keel
      {"", top, {0.f, mid + body.y / 2.f + 14.f}, {6.f, 34.f}},     // antenna
      {"",
       i == 2 ? Color{0.7f, 1.f, 0.2f, 1.f} : kWhite,  // its tip
       {0.f, mid + body.y / 2.f + 34.f},
       {8.f, 10.f}},
      {"circle", bottom, {0.f, mid}, body},  // lower half
      {"circle", top, {0.f, mid + body.y * 0.2f}, {body.x * 0.94f, body.y * 0.62f}}};
  // Pushed last so that it lies over both ellipses; float 0 has none.
  if (i != 0) s.push_back({"", kBlack, {0.f, mid}, {body.x * 0.98f, 5.f}});
  return s;
}

// A spinning reel seen from the side: the foot that clips to the rod, the body, the spool of
// line in the reel's colour, the handle.
std::vector<Shape> Reel(int id) {
  static constexpr std::array<Color, 4> kMetal{Color{0.5f, 0.52f, 0.56f, 1.f},
                                               {0.74f, 0.77f, 0.82f, 1.f},
                                               {0.22f, 0.24f, 0.28f, 1.f},
                                               {0.92f, 0.74f, 0.28f, 1.f}};
  static constexpr std::array<Color, 4> kLine{Color{0.85f, 0.8f, 0.6f, 1.f},
                                              {0.3f, 0.75f, 0.95f, 1.f},
                                              {0.35f, 0.85f, 0.35f, 1.f},
                                              {0.95f, 0.3f, 0.2f, 1.f}};
  const auto i = static_cast<std::size_t>(std::clamp(id, 0, 3));
  const Color metal = kMetal[i];
  // Foot, stem, hub and handle take the reel's own metal at 55 percent, so 0.5 becomes 0.275;
  // alpha stays 1 to keep them opaque.
  const Color dark{metal.r * 0.55f, metal.g * 0.55f, metal.b * 0.55f, 1.f};
  // The handle's centre (22, -20) is halfway between the hub (0, -6) and the knob (44, -34), and
  // its -32 degrees follow that line, which drops 28 over 44. Moving the knob means working out
  // both again.
  return {{"", dark, {0.f, 50.f}, {56.f, 8.f}},              // foot
          {"", dark, {0.f, 36.f}, {12.f, 24.f}},             // stem
          {"circle", metal, {0.f, -6.f}, {86.f, 86.f}},      // body
          {"circle", kLine[i], {0.f, -6.f}, {58.f, 58.f}},   // spool
          {"circle", dark, {0.f, -6.f}, {18.f, 18.f}},       // hub
          {"", dark, {22.f, -20.f}, {50.f, 8.f}, -32.f},     // handle
          {"circle", kBlack, {44.f, -34.f}, {20.f, 20.f}}};  // its knob
}

// Bloodworm, maggot, a small live fish, a frog.
std::vector<Shape> Bait(int id) {
  switch (std::clamp(id, 0, 3)) {
    case 0: {
      const Color red{0.75f, 0.1f, 0.12f, 1.f};
      std::vector<Shape> worm;
      // Segments sit 16 apart from -40 to 40 and are 22 wide, so neighbours overlap by 6 while the
      // alternating height makes the wriggle.
      for (int k = 0; k < 6; ++k)
        worm.push_back({"circle",
                        red,
                        {-40.f + 16.f * static_cast<float>(k), (k % 2 == 0 ? 6.f : -6.f)},
                        {22.f, 16.f}});
      return worm;
    }
    case 1: {
      const Color cream{0.95f, 0.9f, 0.75f, 1.f};
      return {{"circle", cream, {0.f, 0.f}, {70.f, 30.f}},
              {"", {0.8f, 0.74f, 0.58f, 1.f}, {-12.f, 0.f}, {3.f, 26.f}},
              {"", {0.8f, 0.74f, 0.58f, 1.f}, {4.f, 0.f}, {3.f, 28.f}},
              {"", {0.8f, 0.74f, 0.58f, 1.f}, {20.f, 0.f}, {3.f, 24.f}},
              {"circle", kBlack, {-30.f, 2.f}, {6.f, 6.f}}};
    }
    case 2: {
      const Color silver{0.72f, 0.78f, 0.82f, 1.f};
      return {{"", {0.5f, 0.56f, 0.62f, 1.f}, {-38.f, 0.f}, {26.f, 26.f}, 45.f},  // tail
              {"circle", silver, {4.f, 0.f}, {78.f, 34.f}},
              {"circle", {0.42f, 0.5f, 0.58f, 1.f}, {4.f, 8.f}, {70.f, 14.f}},  // back
              {"circle", kWhite, {30.f, 4.f}, {10.f, 10.f}},
              {"circle", kBlack, {31.f, 4.f}, {5.f, 5.f}}};
    }
    // After the clamp only 3 arrives here; being the default, it also gives the function a return
    // on every path.
    default: {
      const Color green{0.3f, 0.65f, 0.25f, 1.f};
      return {{"circle", {0.22f, 0.5f, 0.18f, 1.f}, {-26.f, -22.f}, {36.f, 18.f}},  // legs
              {"circle", {0.22f, 0.5f, 0.18f, 1.f}, {26.f, -22.f}, {36.f, 18.f}},
              {"circle", green, {0.f, -4.f}, {70.f, 50.f}},
              {"circle", kWhite, {-16.f, 22.f}, {20.f, 20.f}},
              {"circle", kWhite, {16.f, 22.f}, {20.f, 20.f}},
              {"circle", kBlack, {-16.f, 22.f}, {9.f, 9.f}},
              {"circle", kBlack, {16.f, 22.f}, {9.f, 9.f}}};
    }
  }
}

}  // namespace

GearPicture BuildGearPicture(UiBuilder& ui, engine::GameObject* parent, glm::vec2 offset,
                             float side) {
  GearPicture p;
  engine::ui::Image* back =
      ui.Image("Picture", parent, a::kTop, offset, {side, side}, {1.f, 1.f, 1.f, 0.08f});
  back->sprite = "circle";
  p.root = back->gameObject();
  // Drawn on a 120-unit square, scaled to the picture's side.
  engine::GameObject* canvas = ui.Rect("Drawing", p.root, a::kCenter, {0.f, 0.f}, {120.f, 120.f});
  // Scaling the parent lets shapes keep their own units: at side 60 the scale is 0.5, and a bar 50
  // long comes out 25.
  canvas->transform().localScale = {side / 120.f, side / 120.f, 1.f};
  // Later siblings draw over earlier ones, so creating the layers in index order is what stacks
  // the shape lists as written.
  for (int k = 0; k < kLayers; ++k)
    p.layers.push_back(ui.Image("Layer" + std::to_string(k), canvas, a::kCenter, {0.f, 0.f},
                                {10.f, 10.f}, kWhite));
  return p;
}

void PaintGear(const GearPicture& picture, ShopType type, int id) {
  std::vector<Shape> shapes;
  if (type == ShopType::Bobbers) shapes = Float(id);
  else if (type == ShopType::Reels) shapes = Reel(id);
  else if (type == ShopType::Baits) shapes = Bait(id);
  for (std::size_t k = 0; k < picture.layers.size(); ++k) {
    engine::ui::Image* layer = picture.layers[k];
    const bool used = k < shapes.size();
    if (layer->gameObject()->activeSelf() != used) layer->gameObject()->SetActive(used);
    if (!used) continue;
    const Shape& s = shapes[k];
    layer->sprite = s.sprite;
    layer->SetColor(s.color);
    auto& rect = layer->rectTransform();
    rect.sizeDelta = s.size;
    rect.SetAnchoredPosition(s.at);
    // Written even when zero, because the layer may still carry the 45 degrees of the fish's tail
    // from the item before.
    rect.SetRotation(s.rotation);
  }
}

}  // namespace scenes
