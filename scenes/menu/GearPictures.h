#pragma once
// Flat pictures of the tab shop's tackle drawn from a few shapes, as the fish card draws its
// fish: each float in the colours and shape of its model on the water, each reel in its own
// metal and line, each bait as what it is.

#include <vector>

#include <glm/vec2.hpp>

#include "game/menu/ShopType.h"

namespace engine {
class GameObject;
namespace ui {
class Image;
}  // namespace ui
}  // namespace engine

namespace scenes {

class UiBuilder;

// The layers of one picture: a square "Picture" rect of `side` under parent, at offset from
// its top. Paint fills them for one item.
struct GearPicture {
  engine::GameObject* root = nullptr;
  std::vector<engine::ui::Image*> layers;
};
GearPicture BuildGearPicture(UiBuilder& ui, engine::GameObject* parent, glm::vec2 offset,
                             float side);

// Draws item `id` of a category; a category with no picture leaves the layers hidden.
void PaintGear(const GearPicture& picture, ShopType type, int id);

}  // namespace scenes
